#pragma once
// The host with no window, for journeys, the tour and pixel tests. Time is a
// virtual clock that only the caller moves; touches, typing and the back key are
// calls; nothing is drawn until a picture is asked for, and then through an
// offscreen GL context made on first use.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/host/Host.h"

namespace orl {

class GlRenderer;
class GlFramebuffer;

class HeadlessHost final : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    VirtualClock& clock() { return *virtualClock_; }

    // ---- time: each step is one 60 Hz frame of game time -----------------------
    void step(int frames = 1);
    void runFor(double ms);
    // Steps until done() holds, at most maxMs of game time; true when it held.
    bool runUntil(const std::function<bool()>& done, double maxMs = 10'000);

    // ---- touches at design points -------------------------------------------------
    void touchBegin(Point p, int id = 0);
    void touchMove(Point p, int id = 0);
    void touchEnd(Point p, int id = 0);
    void tap(Point p, int id = 0);
    // Begins at from, moves there in even steps (one frame each), ends at to.
    void drag(Point from, Point to, int moves = 8, int id = 0);
    // Taps the middle of a node's visible part. False, and no touch, when the node
    // is not on the stage or the touch would go to something else.
    bool tap(Node& node);
    // The design point a tap on this node aims at.
    static Point centreOf(const Node& node);

    // ---- keys and the input method -------------------------------------------------
    void type(std::string_view text);
    void compose(std::string_view text, int cursor);
    void press(KeyEvent::Code code);
    void pressBack() { back_.emit(); }
    const TextInputState& textInput() const { return textInput_; }

    // ---- app events ------------------------------------------------------------------
    void deactivate() { deactivated_.emit(); }
    void activate() { activated_.emit(); }
    void close();

    // ---- Host -----------------------------------------------------------------------
    void setTextInput(const TextInputState& state) override { textInput_ = state; }
    void keepAwake(bool on) override { awake_ = on; }
    bool keptAwake() const { return awake_; }
    void quit() override { quitting_ = true; }
    bool quitting() const override { return quitting_; }
    double pixelScale() const override { return 1; }
    bool picture(const std::filesystem::path& png, double scale = 1.0) override;

    // ---- pixels ---------------------------------------------------------------------
    // Draws the stage now at design size × scale and reads it back as straight-alpha
    // RGBA rows. Empty when no GL context can be had (the reason is in glError()).
    std::vector<std::uint8_t> pixels(int& width, int& height, double scale = 1.0);
    // Draws the stage at design size × scale into the offscreen target and reads
    // nothing back (the benchmark's frames); false when no GL context can be had.
    bool draw(double scale = 1.0);
    const std::string& glError() const { return glError_; }
    // The renderer, made with the first picture; null before.
    GlRenderer* renderer() { return renderer_.get(); }

private:
    bool ensureGl();

    VirtualClock* virtualClock_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<GlFramebuffer> target_;
    TextInputState textInput_;
    std::string glError_;
    bool awake_ = false;
    bool quitting_ = false;
};

}  // namespace orl
