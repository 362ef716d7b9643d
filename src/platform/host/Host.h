#pragma once
// The program's host: the loop, the stage, and either a real window or nothing
// at all (headless, for journeys and the tour). One transform maps design space
// to the window for drawing, touches and the input method.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/core/Signal.h"
#include "platform/display/Keys.h"
#include "platform/display/Stage.h"

namespace orl {

class Renderer;

class Host {
public:
    virtual ~Host() = default;

    Loop& loop() { return *loop_; }
    Stage& stage() { return *stage_; }

    // App events. Escape (or the device's back or home key) raises back().
    Signal<>& activated() { return activated_; }
    Signal<>& deactivated() { return deactivated_; }
    Signal<>& exiting() { return exiting_; }
    Signal<>& back() { return back_; }
    Signal<const KeyEvent&>& keys() { return keys_; }

    // A key or input-method event, as the platform's keyboard gives it: raised on
    // keys() and handed to the stage's focused text input.
    void deliverKey(const KeyEvent& e) { keys_.emit(e); }

    // The text input's wishes for the input method.
    virtual void setTextInput(const TextInputState& state) = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void quit() = 0;
    virtual bool quitting() const = 0;
    // Real pixels per design pixel, for text rasterised sharp on HiDPI screens.
    virtual double pixelScale() const = 0;

    // Draws the stage now and writes it as PNG (design size × scale). False on failure.
    virtual bool picture(const std::filesystem::path& png, double scale = 1.0) = 0;

protected:
    // Keys go on to the stage's focused node, and its wishes to the input method.
    // Hosts call this once the stage exists.
    void attachStage() {
        stageKeys_ = keys_.connect([this](const KeyEvent& e) { stage_->key(e); });
        stage_->setTextInputSink([this](const TextInputState& s) { setTextInput(s); });
    }

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Loop> loop_;
    std::unique_ptr<Stage> stage_;
    Signal<> activated_, deactivated_, exiting_, back_;
    Signal<const KeyEvent&> keys_;
    Subscription stageKeys_;
};

// A real window: resizable, letter-boxed, sharp on HiDPI; mouse and fingers touch.
// run() returns when the window closes or quit() is called.
std::unique_ptr<Host> makeWindowHost(const std::string& title, std::string& error);
int runWindow(Host& host);

// No window: a virtual clock that journeys step, and offscreen pictures.
class HeadlessHost;
std::unique_ptr<HeadlessHost> makeHeadlessHost();

}  // namespace orl
