#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/host/WindowHost.h"
#include "platform/packs/PackSupport.h"
#include "platform/packs/PictureFile.h"

using namespace orl;

namespace {
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event mouse(Uint32 type, Point window) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(std::lround(window.x));
    e.button.y = static_cast<Sint32>(std::lround(window.y));
    return e;
}
}  // namespace

// Events go in through SDL's own queue, and the closing event ends run() after them.
TEST(WindowHostTest, OneTransformForTouchesFingersAndTheInputMethod) {
    std::string error;
    std::unique_ptr<Host> made = makeWindowHost("test", error);
    ASSERT_TRUE(made) << error;
    auto& host = dynamic_cast<WindowHost&>(*made);
    ASSERT_GT(host.windowWidth(), 0);
    // Portrait and letter-boxed: the design's corners land inside the window.
    const Point corner = host.toWindow({Stage::kWidth, Stage::kHeight});
    EXPECT_LE(corner.x, host.windowWidth() + 0.5);
    EXPECT_LE(corner.y, host.windowHeight() + 0.5);
    const Point back = host.fromWindow(host.toWindow({123, 456}).x, host.toWindow({123, 456}).y);
    EXPECT_NEAR(back.x, 123, 1e-6);
    EXPECT_NEAR(back.y, 456, 1e-6);

    auto& button = host.stage().root().add<ColorRect>(100, 100, Color::rgb(0xFF0000));
    button.moveTo(300, 600);
    std::vector<std::pair<TouchEvent::Phase, Point>> touches;
    button.listen(button.touch(), [&](TouchEvent& e) { touches.emplace_back(e.phase, e.global); });
    std::vector<KeyEvent> keys;
    int backs = 0, away = 0, returned = 0, exiting = 0;
    Owner owner;
    owner.listen(host.keys(), [&](const KeyEvent& e) { keys.push_back(e); });
    owner.listen(host.back(), [&] { ++backs; });
    owner.listen(host.deactivated(), [&] { ++away; });
    owner.listen(host.activated(), [&] { ++returned; });
    owner.listen(host.exiting(), [&] { ++exiting; });

    const Point middle = host.toWindow({350, 650});
    push(mouse(SDL_MOUSEBUTTONDOWN, middle));
    push(mouse(SDL_MOUSEBUTTONUP, middle));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = static_cast<float>(host.toWindow({310, 610}).x / host.windowWidth());
    finger.tfinger.y = static_cast<float>(host.toWindow({310, 610}).y / host.windowHeight());
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "好");
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(window);
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    push(window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(runWindow(host), 0);

    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].first, TouchEvent::Phase::Began);
    EXPECT_NEAR(touches[0].second.x, 350, 1);
    EXPECT_NEAR(touches[0].second.y, 650, 1);
    EXPECT_EQ(touches[1].first, TouchEvent::Phase::Ended);
    EXPECT_NEAR(touches[2].second.x, 310, 1);
    EXPECT_NEAR(touches[2].second.y, 610, 1);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].text, "好");
    EXPECT_EQ(keys[1].code, KeyEvent::Backspace);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(exiting, 1);

    // The input method goes where the design rectangle is on the window.
    host.setTextInput({true, {300, 600, 100, 40}});
    const Point at = host.toWindow({300, 600});
    EXPECT_NEAR(host.textInputRect().x, at.x, 1);
    EXPECT_NEAR(host.textInputRect().y, at.y, 1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    host.setTextInput({});
    EXPECT_FALSE(SDL_IsTextInputActive());
}

namespace {
// Pixels that a background decode gives from a moment on, or never.
struct LateSource : PixelSource {
    int side;
    std::chrono::steady_clock::time_point at;
    LateSource(int s, std::chrono::milliseconds after) : side(s), at(std::chrono::steady_clock::now() + after) {}
    bool ready() override { return std::chrono::steady_clock::now() >= at; }
    std::vector<std::uint8_t> take() override {
        while (!ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 0xFF);
    }
};

// The window shows whole frames for a moment, then the picture is put on the
// stage (a new screen), and the window runs on for endMs; the counts are those
// from the picture on.
PictureHold::Counts runWithPicture(std::function<TexturePtr()> make, double endMs) {
    std::string error;
    std::unique_ptr<Host> made = makeWindowHost("test", error);
    EXPECT_TRUE(made) << error;
    if (!made) return {};
    auto& host = dynamic_cast<WindowHost&>(*made);
    Owner owner;
    PictureHold::Counts before;
    // Once a few frames are up: the window's first steps may come before its first frame.
    owner
        .makeTimer(Loop::kStepMs, 0,
                   [&] {
                       if (before.shown > 0 || host.pictureHold().shown < 3) return;
                       before = host.pictureHold();
                       host.stage().root().add<Image>(TextureRegion::whole(make())).setSize(200, 200);
                       owner.after(endMs, [&] { host.quit(); });
                   })
        .start();
    EXPECT_EQ(runWindow(host), 0);
    EXPECT_EQ(before.held, 0) << "whole frames are shown at once";
    PictureHold::Counts after = host.pictureHold();
    after.shown -= before.shown;
    return after;
}
}  // namespace

// A new screen whose picture is still decoding keeps the frame before up until the
// picture is in: the first frame shown of it has the picture.
TEST(WindowHostPictures, TheFirstFrameShownOfANewScreenHasItsPictures) {
    const auto counts = runWithPicture(
        [] {
            return std::make_shared<Texture>(64, 64, std::make_shared<LateSource>(64, std::chrono::milliseconds(80)));
        },
        600);
    EXPECT_GT(counts.held, 0);
    EXPECT_EQ(counts.shownMissing, 0) << "no frame with a hole was shown";
    EXPECT_GT(counts.shown, 0);
    EXPECT_EQ(counts.waits, 1);
    EXPECT_GT(counts.longestWaitMs, 0);
    EXPECT_LT(counts.longestWaitMs, PictureHold::kMaxMs);
}

// A picture that is slow past the bound, or damaged, holds the window no longer
// than the bound: the screen is then shown without it, and without a pause for it
// in the frames after.
TEST(WindowHostPictures, ASlowOrDamagedPictureHoldsTheWindowNoLongerThanTheBound) {
    const auto slow = runWithPicture(
        [] { return std::make_shared<Texture>(64, 64, std::make_shared<LateSource>(64, std::chrono::hours(1))); },
        PictureHold::kMaxMs + 400);
    EXPECT_GT(slow.held, 0);
    EXPECT_GT(slow.shownMissing, 0) << "shown without the picture once the bound ran out";
    EXPECT_EQ(slow.shown, slow.shownMissing);
    EXPECT_EQ(slow.waits, 0);
    // Kept back for the bound and a frame more at most (with slack for a loaded machine).
    EXPECT_GE(slow.longestHoldMs, PictureHold::kMaxMs);
    EXPECT_LT(slow.longestHoldMs, PictureHold::kMaxMs + 100);

    test::TempDir dir;
    const auto damaged = dir / "damaged.png";
    // A whole header of 64 × 64, then nothing that decodes.
    test::writePng(damaged, 64, 64, 0xFF0000FFu);
    test::writeFile(damaged, test::readFile(damaged).substr(0, 40));
    const auto broken = runWithPicture([&] { return PictureFile::texture(damaged, 64, 64, "damaged"); }, 500);
    EXPECT_EQ(broken.shownMissing, 0) << "a picture that cannot be decoded is drawn as nothing, not waited for";
    EXPECT_GT(broken.shown, 0);
    EXPECT_LT(broken.longestWaitMs, PictureHold::kMaxMs);
}
