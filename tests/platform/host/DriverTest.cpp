/*
 * Runs a Driver against a real HeadlessHost and checks that it finds controls by name, taps them
 * through the stage's hit test, waits on the loop's time and drags in steps. A control that is
 * hidden, covered or late makes it throw DriverError, and the tests also look for node names in
 * the message.
 */
#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/host/Driver.h"
#include "platform/host/HeadlessHost.h"

using namespace orl;

namespace {
struct DriverFixture : ::testing::Test {
    std::unique_ptr<HeadlessHost> host = makeHeadlessHost();
    // Initialised from *host, so it must stay declared after it.
    Driver driver{*host};

    ColorRect& box(const std::string& name, Rect r) {
        auto& b = host->stage().root().add<ColorRect>(r.w, r.h, Color::rgb(0x808080));
        b.name = name;
        b.moveTo(r.x, r.y);
        return b;
    }
};
}  // namespace

TEST_F(DriverFixture, TapsTheShownControlThroughTheHitTest) {
    int taps = 0;
    auto& ok = box("ok", {100, 100, 200, 80});
    ok.listen(ok.touch(), [&](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Ended) ++taps;
    });
    driver.tap("ok");
    EXPECT_EQ(taps, 1);

    ok.visible = false;
    EXPECT_FALSE(driver.shown("ok"));
    EXPECT_THROW(driver.tap("ok"), DriverError);
}

TEST_F(DriverFixture, CoveredControlIsAnError) {
    box("ok", {100, 100, 200, 80});
    box("dim", {0, 0, 720, 1280});  // in front
    try {
        driver.tap("ok");
        FAIL() << "a covered control was tapped";
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("covered by 'dim'"), std::string::npos) << e.what();
    }
}

TEST_F(DriverFixture, WaitsOnGameTimeAndNamesWhatIsShown) {
    box("title", {0, 0, 10, 10});
    host->stage().root().after(500, [this] { box("later", {0, 0, 10, 10}); });
    // The node appears 500 ms after the call above: 200 ms is too short, and the second wait needs
    // only about 300 ms more.
    EXPECT_THROW(driver.waitFor("later", 200), DriverError);
    EXPECT_NO_THROW(driver.waitFor("later", 1000));
    try {
        driver.waitFor("never", 100);
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("title"), std::string::npos);
    }
}

TEST_F(DriverFixture, DragMovesAFrameAtATime) {
    auto& list = box("list", {0, 0, 720, 1280});
    std::vector<double> ys;
    list.listen(list.touch(), [&](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Moved) ys.push_back(e.global.y);
    });
    const double start = host->loop().now();
    driver.drag({100, 100}, {100, 500}, 4);
    // 400 pixels in 4 steps is 100 a step; the starting point is not reported as a move.
    EXPECT_EQ(ys, (std::vector<double>{200, 300, 400, 500}));
    EXPECT_GT(host->loop().now(), start);
}
