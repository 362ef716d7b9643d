#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PackSupport.h"

using namespace orl;
using namespace orl::test;

namespace {
// A clip of 30 frames in the unit clips' form: "play" 1–17, "win" 18–30.
struct MovieClipFixture : ::testing::Test, PackStage {
    PackManager pm{1, false, library};

    void SetUp() override {
        library.init(stage.root());
        const auto folder = dir / "p";
        std::filesystem::create_directories(folder);
        writeAtlas(folder, "atlas", {"obj"});
        json layout = {{"img", {{"obj", {0, 0}}}},
                       {"mc",
                        {{"unit", simpleClip(30, {{"play", 1}, {"win", 18}}, {{"12", "hit"}, {"20", "land"}})},
                         {"once", simpleClip(4, json::object(), json::object(), false)}}}};
        writeLayout(folder / "p.lay", layout);
        pm.enqueue("p", {folder}, 24);
        bool done = false;
        pm.loadQueue([&](double r) { done = r == 1; });
        ASSERT_TRUE(stepUntil(loop, [&] { return done; }));
    }
    MovieClip& onStage(const char* name) {
        auto clip = pm.buildMovieClip(name);
        EXPECT_NE(clip, nullptr);
        return static_cast<MovieClip&>(stage.root().addChild(std::move(clip)));
    }
};
}  // namespace

TEST_F(MovieClipFixture, TwentyFourFramesASecondFromTheSixtyHertzLoopNoneSkipped) {
    MovieClip& clip = onStage("unit");
    clip.play(1);
    std::vector<int> seen{clip.currentFrame()};
    for (int step = 0; step < 60; ++step) {
        loop.step();
        if (clip.currentFrame() != seen.back()) seen.push_back(clip.currentFrame());
    }
    ASSERT_EQ(seen.size(), 25u);  // frame 1 and 24 more in one second
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1);
    // Where the pictures are follows the frame: frame f places its child at x = f - 1.
    Node* child = clip.childAt(0);
    EXPECT_EQ(child->x, clip.currentFrame() - 1);
    EXPECT_TRUE(child->visible);
}

TEST_F(MovieClipFixture, LabelsRunTheirPartAndLoopWithinIt) {
    MovieClip& clip = onStage("unit");
    clip.play("play");
    EXPECT_EQ(clip.lastFrame(), 17);
    std::vector<std::string> events;
    clip.listen(clip.frameEvent(),
                [&](const std::string& e) { events.push_back(e + "@" + std::to_string(clip.currentFrame())); });
    for (int i = 0; i < 17; ++i) clip.advanceFrame();
    EXPECT_EQ(clip.currentFrame(), 1) << "the idle part loops to its label";
    EXPECT_EQ(events, (std::vector<std::string>{"hit@12"}));

    clip.play("win");
    EXPECT_EQ(clip.currentFrame(), 18);
    EXPECT_EQ(clip.lastFrame(), 30);
    clip.setLoop(false);
    for (int i = 0; i < 20; ++i) clip.advanceFrame();
    EXPECT_EQ(clip.currentFrame(), 30);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(events.back(), "land@20");

    clip.stop(5);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_FALSE(clip.isPlaying());
    clip.resume();
    clip.advanceFrame();
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_EQ(clip.totalFrames(), 30);

    log::resetProblems();
    clip.play("nosuchlabel");
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_EQ(log::problemCount(), 1);
}

TEST_F(MovieClipFixture, ANonLoopingClipStopsOnItsLastFrame) {
    MovieClip& clip = onStage("once");
    EXPECT_FALSE(clip.loop());
    clip.play(1);
    loop.runFor(1000);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_EQ(clip.lastFrame(), 4);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(MovieClipFixture, OnlyClipsOnTheStageAdvance) {
    auto offStage = pm.buildMovieClip("unit");
    offStage->play(1);
    MovieClip& shown = onStage("unit");
    shown.play(1);
    Node& hidden = stage.root().add<Node>();
    hidden.visible = false;  // invisible, but in the tree: it advances
    auto& inTree = static_cast<MovieClip&>(hidden.addChild(pm.buildMovieClip("unit")));
    inTree.play(1);
    loop.runFor(500);
    EXPECT_EQ(offStage->currentFrame(), 1);
    EXPECT_EQ(shown.currentFrame(), 13);
    EXPECT_EQ(inTree.currentFrame(), 13);

    stage.root().addChild(std::move(offStage)).disPose();  // released clips are dropped safely
    shown.setColor(Color::rgb(0xFF0000));
    EXPECT_EQ(static_cast<Image*>(shown.childAt(0))->color.toRgb(), 0xFF0000u);
    loop.runFor(100);
}
