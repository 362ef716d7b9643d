#pragma once
// The host with a real window: resizable and letter-boxed, fitted to the screen
// at first, drawn at the real pixel scale. Mouse and fingers both touch; SDL's
// text and editing events become key events. One letterbox maps design space to
// the window's pixels for drawing, touches and the input method. A frame that
// leaves out pictures still decoding is drawn but not shown, for a short while at
// most (PictureHold), so that a new screen appears whole.

#include <map>
#include <memory>
#include <string>

#include "platform/host/Host.h"
#include "platform/host/PictureHold.h"
#include "platform/host/SdlGl.h"
#include "platform/render/Letterbox.h"

namespace orl {

class GlRenderer;

class WindowHost final : public Host {
public:
    WindowHost() = default;
    ~WindowHost() override;

    bool open(const std::string& title, std::string& error);
    // Steps, draws and handles events until the window closes or quit() is called.
    int run();

    void setTextInput(const TextInputState& state) override;
    void keepAwake(bool on) override;
    void quit() override { quitting_ = true; }
    bool quitting() const override { return quitting_; }
    double pixelScale() const override { return box_.scale; }
    bool picture(const std::filesystem::path& png, double scale = 1.0) override;

    // The one transform, both ways: window points (or a finger's 0..1 position
    // times the window size) to design space, and back.
    Point fromWindow(double x, double y) const;
    Point toWindow(Point design) const;
    int windowWidth() const { return pointWidth_; }
    int windowHeight() const { return pointHeight_; }
    // Where the input method was last asked to be, in window points.
    const SDL_Rect& textInputRect() const { return textInputRect_; }
    // Frames shown and kept back while their pictures were decoding.
    const PictureHold::Counts& pictureHold() const { return hold_.counts(); }

private:
    void handle(const SDL_Event& e);
    void relayout();
    void draw();
    void setActive(bool active);
    int fingerId(SDL_FingerID finger);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    Letterbox box_;
    PictureHold hold_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    int pointWidth_ = 0, pointHeight_ = 0;
    TextInputState textInput_;
    SDL_Rect textInputRect_{0, 0, 0, 0};
    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
    bool active_ = true;
    bool dirty_ = true;
    bool quitting_ = false;
};

}  // namespace orl
