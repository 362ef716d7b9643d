/*
 * Exercises HeadlessHost end to end: virtual time, touches, keys and app events, and pictures of
 * the stage. Each test builds nodes on the host's own stage, drives the host, then reads what
 * listeners counted or which pixels came out. Time stands still between calls, so tick and frame
 * counts can be compared exactly.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/host/HeadlessHost.h"

using namespace orl;

namespace {
struct Headless : ::testing::Test {
    HeadlessHost host;
};
}  // namespace

TEST_F(Headless, VirtualTimeMovesOnlyWhenStepped) {
    int ticks = 0;
    host.stage().root().makeTimer(100, 0, [&] { ++ticks; }).start();
    EXPECT_EQ(ticks, 0);
    host.runFor(1000);
    EXPECT_EQ(ticks, 10);
    EXPECT_NEAR(host.clock().nowMs(), 1000, Loop::kStepMs);
    // The timer outlives its first 10 ticks, so a count of 0 sets no limit. Tick 15 falls at 1500
    // ms; the wait that fails then spends its full 200 ms, giving the 1700 below.
    EXPECT_TRUE(host.runUntil([&] { return ticks == 15; }));
    EXPECT_FALSE(host.runUntil([] { return false; }, 200));
    EXPECT_NEAR(host.loop().now(), 1700, Loop::kStepMs);
}

TEST_F(Headless, TapsByPointAndByNodeThroughTheRealHitTest) {
    auto& button = host.stage().root().add<ColorRect>(100, 50, Color::rgb(0xFF0000));
    button.name = "ok";
    button.moveTo(300, 600);
    int began = 0, ended = 0;
    button.listen(button.touch(), [&](TouchEvent& e) {
        // Each comparison adds 1 for its own phase and 0 for any other.
        began += e.phase == TouchEvent::Phase::Began;
        ended += e.phase == TouchEvent::Phase::Ended;
    });
    host.tap({310, 610});
    EXPECT_TRUE(host.tap(button));
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);

    // Covered by another node: no touch, and the tap says so.
    host.stage().root().add<ColorRect>(720, 1280, Color::rgb(0));
    EXPECT_FALSE(host.tap(button));
    EXPECT_EQ(began, 2);
}

TEST_F(Headless, DragMovesInStepsAndEndsWhereAsked) {
    auto& area = host.stage().root().add<ColorRect>(720, 1280, Color::rgb(0));
    std::vector<Point> moved;
    Point end;
    area.listen(area.touch(), [&](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Moved) moved.push_back(e.global);
        if (e.phase == TouchEvent::Phase::Ended) end = e.global;
    });
    const std::uint64_t frame = host.loop().frame();
    host.drag({100, 100}, {100, 500}, 4);
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_DOUBLE_EQ(moved[0].y, 200);
    EXPECT_DOUBLE_EQ(end.y, 500);
    // One frame for each of the 4 steps; the release takes none of its own.
    EXPECT_EQ(host.loop().frame(), frame + 4);
}

TEST_F(Headless, KeysTextBackAndAppEventsReachTheirSignals) {
    std::vector<KeyEvent> keys;
    int back = 0, away = 0, exiting = 0;
    Owner owner;
    owner.listen(host.keys(), [&](const KeyEvent& e) { keys.push_back(e); });
    owner.listen(host.back(), [&] { ++back; });
    owner.listen(host.deactivated(), [&] { ++away; });
    owner.listen(host.exiting(), [&] { ++exiting; });
    host.compose("ni", 2);
    host.type("你好");
    host.press(KeyEvent::Enter);
    host.press(KeyEvent::Back);
    host.pressBack();
    host.deactivate();
    host.close();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].kind, KeyEvent::Kind::Composition);
    EXPECT_EQ(keys[0].cursor, 2);
    EXPECT_EQ(keys[1].text, "你好");
    EXPECT_EQ(keys[2].code, KeyEvent::Enter);
    // Once from the Back key and once from pressBack(). The key went to this signal instead of
    // keys(), which is why only three events were recorded above.
    EXPECT_EQ(back, 2);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(exiting, 1);
    EXPECT_TRUE(host.quitting());
}

TEST_F(Headless, PictureWritesAPngOfTheScaledStage) {
    host.stage().root().add<ColorRect>(360, 640, Color::rgb(0x3366CC));
    const auto file = std::filesystem::temp_directory_path() / "orl-headless-picture.png";
    // A picture left by an earlier run must not pass for this one.
    std::filesystem::remove(file);
    ASSERT_TRUE(host.picture(file, 0.5)) << host.glError();
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 360);
    EXPECT_EQ(png->h, 640);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so index 0 is red
    // and 2 is blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(row[0], 0x33);  // inside the rectangle
    EXPECT_EQ(row[2], 0xCC);
    // The last pixel, row 639 and column 359. Rows are pitch bytes apart, which may be more than
    // 360 * 4. At half scale the rectangle covers just 180 by 320 pixels, so this one shows the
    // background.
    const auto* last = row + static_cast<std::ptrdiff_t>(rgba->pitch) * 639 + 359 * 4;
    EXPECT_EQ(last[2], 0);  // outside it
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);

    int w = 0, h = 0;
    const auto px = host.pixels(w, h, 0.25);
    EXPECT_EQ(w, 180);
    EXPECT_EQ(h, 320);
    ASSERT_EQ(px.size(), 180u * 320 * 4);
    EXPECT_EQ(px[2], 0xCC);  // the top-left pixel is the rectangle's blue
}
