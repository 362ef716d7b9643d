/*
 * Writes a generated atlas and a layout into a temporary folder, loads them as one pack through a
 * PackManager, and checks what the manager builds from it by name. The layout is JSON whose child
 * records are read by position, so the tests compare record values with the fields of the finished
 * nodes. A build that fails returns null and leaves its reason in lastError(), which the next
 * failure replaces, so each test reads it right after the call it belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PackSupport.h"

using namespace orl;
using namespace orl::test;

namespace {
struct PackBuildFixture : ::testing::Test, PackStage {
    // PackStage is a base, so its library exists before pm is constructed with it and outlives pm.
    PackManager pm{1, false, library};

    // Call this before building anything. The library gets its display root first, because a pack
    // loaded without one is not built. The names in textures become the atlas frames; a layout
    // image outside that list has no texture.
    void loadLayout(const json& layout, const std::vector<std::string>& textures = {"obj", "a", "b"}) {
        library.init(stage.root());
        const auto folder = dir / "p";
        std::filesystem::create_directories(folder);
        writeAtlas(folder, "atlas", textures);
        writeLayout(folder / "p.lay", layout);
        pm.enqueue("p", {folder}, 24);
        bool done = false;
        pm.loadQueue([&](double r) { done = r == 1; });
        ASSERT_TRUE(stepUntil(loop, [&] { return done; }));
    }
};

// The fields go by position: name, kind, position, scales, skews in degrees, alpha, instance name.
// What extra holds follows them: the filters, then the blend mode.
json record(const std::string& name, const std::string& kind, const json& extra = json::array()) {
    json r = {name, kind, 10, 20, 2, 3, 30, 0, 0.5, "inst_" + name};
    for (auto& e : extra) r.push_back(e);
    return r;
}
}  // namespace

TEST_F(PackBuildFixture, SpriteChildrenArePlacedFilteredAndBlended) {
    const json filters = {{"BlurFilter", {{"blurX", 40}, {"blurY", 20}}}};
    const json shadow = {
        {"DropShadowFilter",
         {{"blurX", 10}, {"blurY", 10}, {"color", 0x102030}, {"alpha", 0.5}, {"angle", 90}, {"distance", 6}}}};
    loadLayout({{"img", {{"a", {4, 5}}, {"b", {0, 0}}}},
                {"spr",
                 {{"s",
                   {record("a", "img", {filters, "add"}), record("x", "hologram"),
                    record("b", "img", {shadow, "bogus"}), record("inner", "spr")}},
                  {"inner", {record("a", "img")}}}}});
    auto sprite = pm.buildSprite("s");
    ASSERT_NE(sprite, nullptr) << pm.lastError();
    ASSERT_EQ(sprite->numChildren(), 3) << "the unknown kind is skipped, the rest is built";

    auto* a = dynamic_cast<Image*>(sprite->getChildByName("inst_a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->scaleY, 3);
    // The record's 30 degrees arrive as π/6 radians.
    EXPECT_NEAR(a->skewX, M_PI / 6, 1e-12);
    EXPECT_EQ(a->alpha, 0.5);
    EXPECT_EQ(a->pivotX, 4);
    EXPECT_EQ(a->blendMode, BlendMode::Add);
    ASSERT_EQ(a->filters.size(), 1u);
    EXPECT_EQ(a->filters[0].kind, Filter::Kind::Blur);
    // Blur sizes shrink tenfold on the way in: 40 becomes 4 and 20 becomes 2.
    EXPECT_EQ(a->filters[0].blurX, 4);
    EXPECT_EQ(a->filters[0].blurY, 2);

    Node* b = sprite->getChildByName("inst_b");
    EXPECT_EQ(b->blendMode, BlendMode::Auto) << "an unknown blend mode keeps the default";
    ASSERT_EQ(b->filters.size(), 1u);
    EXPECT_EQ(b->filters[0].kind, Filter::Kind::DropShadow);
    // Angle 90 and distance 6 become an offset of 6·cos 90° = 0 and 6·sin 90° = 6.
    EXPECT_NEAR(b->filters[0].offsetX, 0, 1e-9);
    EXPECT_NEAR(b->filters[0].offsetY, 6, 1e-9);
    EXPECT_EQ(b->filters[0].color.toRgb(), 0x102030u);

    EXPECT_EQ(sprite->getChildByName("inst_inner")->numChildren(), 1);
}

TEST_F(PackBuildFixture, MovieClipIsTakenFromMcBeforeBdc) {
    json bdc = simpleClip(5);
    // The name "both" stands in two sections with clips of different length, so the frame count
    // tells which one was used: 2 for mc, 5 for bdc.
    loadLayout(
        {{"img", {{"obj", {0, 0}}}}, {"mc", {{"both", simpleClip(2)}}}, {"bdc", {{"both", bdc}, {"only", bdc}}}});
    auto both = pm.buildMovieClip("both");
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->totalFrames(), 2);
    auto only = pm.buildMovieClip("only");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->totalFrames(), 5);
}

TEST_F(PackBuildFixture, MissingTexturesAndMalformedEntriesFailNamingThem) {
    json badFrame = simpleClip(2);
    // Asks for instance 3 of an object whose objCount declares one. Index 1 here is "frame 2" in
    // the message, which counts from one.
    badFrame["frames"][1] = json::array({json::array({"obj", 3, 1, 0, 0, 1, 0, 0, 1})});
    json selfNested = {{"loop", record("loop", "spr")}};
    loadLayout({{"img", {{"obj", {0, 0}}, {"ghost", {0, 0}}}},
                {"spr", {{"holder", {record("ghost", "img")}}, {"loop", {record("loop", "spr")}}}},
                {"mc", {{"badframe", badFrame}, {"nolabel", simpleClip(2, {{"x", 9}})}}}});
    EXPECT_EQ(pm.buildImage("ghost"), nullptr);
    EXPECT_NE(pm.lastError().find("texture \"ghost\""), std::string::npos) << pm.lastError();
    // A child without its texture fails the whole sprite, unlike a child of unknown kind, which is
    // left out.
    EXPECT_EQ(pm.buildSprite("holder"), nullptr);
    EXPECT_NE(pm.lastError().find("texture \"ghost\""), std::string::npos) << pm.lastError();
    EXPECT_EQ(pm.buildSprite("loop"), nullptr);
    EXPECT_NE(pm.lastError().find("nest"), std::string::npos) << pm.lastError();
    EXPECT_EQ(pm.buildMovieClip("badframe"), nullptr);
    EXPECT_NE(pm.lastError().find("frame 2"), std::string::npos) << pm.lastError();
    EXPECT_EQ(pm.buildMovieClip("nolabel"), nullptr);
    EXPECT_NE(pm.lastError().find("p.lay"), std::string::npos) << pm.lastError();
}
