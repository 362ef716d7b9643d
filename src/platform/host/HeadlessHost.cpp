/*
 * Runs the stage without a window: time moves by fixed steps of a virtual clock, and touches and
 * keys are handed straight to the stage and the key handling. Input calls don't advance time,
 * except drag(), so callers step afterwards to let loop work run. GL is started by the first
 * draw(), which renders into an offscreen framebuffer that pixels() reads back and picture() saves
 * as a PNG; until then no GL is needed.
 */
#include "platform/host/HeadlessHost.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/display/Fonts.h"
#include "platform/host/SdlGl.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {
constexpr double kMaxPictureScale = 4;
}

std::unique_ptr<HeadlessHost> makeHeadlessHost() {
    return std::make_unique<HeadlessHost>();
}

HeadlessHost::HeadlessHost() {
    memory::returnLargeBlocksToSystem();
    auto clock = std::make_unique<VirtualClock>();
    // clock_ owns the clock; this plain pointer is kept so that step() can advance it.
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
    loop_ = std::make_unique<Loop>(*clock_);
    stage_ = std::make_unique<Stage>();
    attachStage();
}

HeadlessHost::~HeadlessHost() {
    // A target exists only if a renderer does, so without one there is nothing to release and no
    // context is started.
    if (renderer_) sdlgl::offscreen();  // make the context current for the releases below
    target_.reset();
    renderer_.reset();
}

void HeadlessHost::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the loop runs, so each frame sees exactly one step of new time.
        virtualClock_->advance(Loop::kStepMs);
        loop_->step();
    }
    memory::afterSteps(frames);
}

void HeadlessHost::runFor(double ms) {
    // The slack stops a rounding error in now() from adding a frame. A part of a step still costs
    // a whole one: with 20 ms steps, 40 ms takes two frames and 50 ms takes three.
    const double end = loop_->now() + ms - 1e-9;
    while (loop_->now() < end) step();
}

bool HeadlessHost::runUntil(const std::function<bool()>& done, double maxMs) {
    const double end = loop_->now() + maxMs;
    // The condition is asked before the time limit, so success on the last frame counts, and a
    // maxMs of 0 asks once without stepping.
    while (!done()) {
        if (loop_->now() >= end) return false;
        step();
    }
    return true;
}

void HeadlessHost::touchBegin(Point p, int id) {
    stage_->touch(TouchEvent::Phase::Began, id, p);
}
void HeadlessHost::touchMove(Point p, int id) {
    stage_->touch(TouchEvent::Phase::Moved, id, p);
}
void HeadlessHost::touchEnd(Point p, int id) {
    stage_->touch(TouchEvent::Phase::Ended, id, p);
}

// Press and release fall in the same frame; Driver::tapAt() puts a frame between them.
void HeadlessHost::tap(Point p, int id) {
    touchBegin(p, id);
    touchEnd(p, id);
}

void HeadlessHost::drag(Point from, Point to, int moves, int id) {
    touchBegin(from, id);
    // With no moves the touch would be released at a point it had not moved to.
    moves = std::max(1, moves);
    for (int i = 1; i <= moves; ++i) {
        step();
        // k ends at exactly 1: four moves from 0 to 100 go to 25, 50, 75 and 100. The release
        // follows in the same frame as the last move.
        const double k = static_cast<double>(i) / moves;
        touchMove({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, id);
    }
    touchEnd(to, id);
}

Point HeadlessHost::centreOf(const Node& node) {
    Rect b = node.boundsIn(nullptr);
    // Aim at the part that is on the screen.
    const Rect onScreen = b.intersected({0, 0, Stage::kWidth, Stage::kHeight});
    // A node wholly off the screen keeps its own centre. One from -60 to 40 is aimed at 20, the
    // middle of its visible part 0 to 40.
    if (!onScreen.empty()) b = onScreen;
    return {b.x + b.w / 2, b.y + b.h / 2};
}

bool HeadlessHost::tap(Node& node) {
    // Only a live node on this host's stage can be tapped; a refused tap returns false and sends
    // no touch.
    if (node.disposed() || node.stage() != stage_.get()) return false;
    const Point p = centreOf(node);
    const Node* hit = stage_->hitTest(p);
    if (!hit || !node.contains(hit)) {
        log::warn("a tap on '{}' at ({:.0f}, {:.0f}) would reach '{}'", node.name, p.x, p.y,
                  hit ? hit->name : std::string("nothing"));
        return false;
    }
    tap(p);
    return true;
}

void HeadlessHost::type(std::string_view text) {
    KeyEvent e;
    // The whole string goes out as one Text event, not one per character.
    e.kind = KeyEvent::Kind::Text;
    e.text = std::string(text);
    deliverKey(e);
}

void HeadlessHost::compose(std::string_view text, int cursor) {
    KeyEvent e;
    e.kind = KeyEvent::Kind::Composition;
    e.text = std::string(text);
    e.cursor = cursor;
    deliverKey(e);
}

void HeadlessHost::press(KeyEvent::Code code) {
    if (code == KeyEvent::Back) {
        back_.emit();
        return;
    }
    KeyEvent e;
    e.kind = KeyEvent::Kind::Key;
    e.code = code;
    deliverKey(e);
}

void HeadlessHost::close() {
    // Listeners hear of the exit before quit() is called.
    exiting_.emit();
    quit();
}

bool HeadlessHost::ensureGl() {
    if (renderer_) {
        // Makes the shared context current again before the existing renderer is used.
        sdlgl::offscreen();
        return true;
    }
    sdlgl::Context& gl = sdlgl::offscreen();
    if (!gl.ok()) {
        glError_ = gl.error.empty() ? "no GL context" : gl.error;
        return false;
    }
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
        glError_ = "the GL renderer could not start";
        // Dropping the failed renderer makes the next call try again, since a non-null renderer_
        // means ready.
        renderer_.reset();
        return false;
    }
    return true;
}

std::vector<std::uint8_t> HeadlessHost::pixels(int& width, int& height, double scale) {
    width = height = 0;
    // An empty result with a size of 0 by 0 is how picture() learns that drawing failed; the
    // reason is in glError_.
    if (!draw(scale)) return {};
    return renderer_->readPixels(width, height);
}

bool HeadlessHost::draw(double scale) {
    if (!ensureGl()) return false;
    // A scale of 10 draws at 4, and zero or a negative scale at 0.05, so the framebuffer's size
    // stays bounded.
    scale = std::clamp(scale, 0.05, kMaxPictureScale);
    const int w = static_cast<int>(std::lround(Stage::kWidth * scale));
    const int h = static_cast<int>(std::lround(Stage::kHeight * scale));
    // The framebuffer is kept between pictures of the same size and replaced when the size
    // changes.
    if (!target_ || target_->width() != w || target_->height() != h) {
        target_.reset();
        target_ = std::make_unique<GlFramebuffer>(w, h);
        if (!target_->ok()) {
            glError_ = "the picture's framebuffer is incomplete";
            // Left in place, the incomplete framebuffer would match the size test next time and be
            // drawn into.
            target_.reset();
            return false;
        }
    }
    renderer_->setTarget(target_->framebuffer(), w, h);
    // Text is rasterised for the picture's own scale.
    fonts::setPixelScale(scale);
    stage_->render(*renderer_);
    return true;
}

bool HeadlessHost::picture(const std::filesystem::path& png, double scale) {
    int w = 0, h = 0;
    const std::vector<std::uint8_t> rgba = pixels(w, h, scale);
    if (rgba.empty()) {
        log::error("no picture for {}: {}", png.string(), glError_);
        return false;
    }
    return sdlgl::savePng(png, rgba, w, h);
}

}  // namespace orl
