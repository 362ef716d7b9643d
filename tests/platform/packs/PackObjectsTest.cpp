/*
 * Loads one pack that holds a scale-9 image, a tiled shape, a text, four components and three
 * particle emitters, then checks the objects built from it and how they behave on a stage.
 * Components are driven with touch events, and emitters by running the loop on virtual time, since
 * a playing emitter is advanced through its pack's updater. The last test feeds whole and damaged
 * layouts to the fuzz entry point. As long as the fixture's SetUp fails no assertion, the pack is
 * registered before a test body begins.
 */
#include <gtest/gtest.h>

#include "fuzz/PackLoaderEntry.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/display/TiledImage.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackControls.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/PackSupport.h"
#include "platform/packs/ParticleEmitter.h"

using namespace orl;
using namespace orl::test;

namespace {
// At 24 particles a second, one animation frame of 1/24 s emits exactly one, so particle counts
// can be read as frame counts until the limit of 5.
const char* kEmitter = R"(<emitter maxParticles="5" lifespan="10" emitRate="24" speed="24" angle="0" blend="add"/>)";

struct PackObjectsFixture : ::testing::Test, PackStage {
    PackManager pm{1, false, library};

    // A fatal failure in here makes googletest skip the test body, so the tests need not check
    // that the pack was loaded.
    void SetUp() override {
        library.init(stage.root());
        const auto folder = dir / "p";
        std::filesystem::create_directories(folder);
        writeAtlas(folder, "atlas", {"panel", "tile", "spark", "knob", "fill"});
        // Places a child at the origin, unscaled and opaque. The touches at 4,4 rely on this: the
        // atlas cells are 8×8, so that point is the middle of the picture.
        auto rec = [](const std::string& name, const std::string& kind, const std::string& inst) {
            return json::array({name, kind, 0, 0, 1, 1, 0, 0, 1, inst});
        };
        // The two numbers after the instance name are the size to draw. The scale of 2 is there to
        // show that it is ignored: the image must come out 100 wide with a scale of 1.
        json panel = json::array({"panel", "s9", 5, 6, 2, 2, 0, 0, 1, "bg", 100, 40});
        json tile = json::array({"tile", "shapeImg", 0, 0, 3, 3, 0, 0, 1, "floor", 30, 20});
        // Of the two flags after "center" only the second is set, and the test expects bold text
        // from it.
        json label = json::array({"t", "text", 0,        0,  1,        1,     0,    0,      1,       "label", 200,
                                  30,  "main", 0xFF0000, 20, "center", false, true, "你好", nullptr, "normal"});
        // A component record ends with an object of start values for that one placement. They
        // belong to the record, not to the definition under "comp".
        json check = json::array({"chk_sound", "comp", 0, 0, 1, 1, 0, 0, 1, "sound", {{"selected", true}}});
        json bar = json::array({"bar_hp", "comp", 0, 0, 1, 1, 0, 0, 1, "hp", {{"value", 0.25}}});
        json input = json::array({"inp_name", "comp", 0, 0, 1, 1, 0, 0, 1, "name", {{"text", "abc"}}});
        // The entries under "comp" hold nothing but child records, with no field for a class, so
        // names must decide which control is built, as with the prefixes chk_, bar_, inp_ and
        // btn_. Under "particle", "lost" names a texture the atlas does not have and "bad" holds
        // XML that is never closed.
        json layout = {
            {"img", {{"knob", {0, 0}}, {"fill", {0, 0}}}},
            {"s9", {{"panel", {2, 2, 4, 4}}}},
            {"shapeImg", {{"tile", 1}}},
            {"spr", {{"window", {panel, tile, label, check, bar, input}}}},
            {"comp",
             {{"chk_sound", {rec("knob", "img", "on")}},
              {"bar_hp", {rec("fill", "img", "bar")}},
              {"inp_name", {rec("panel", "s9", "frame")}},
              {"btn_go", {rec("knob", "img", "face")}}}},
            {"particle",
             {{"sparks", {kEmitter, "spark"}}, {"lost", {kEmitter, "nowhere"}}, {"bad", {"<emitter", "spark"}}}}};
        writeLayout(folder / "p.lay", layout);
        pm.enqueue("p", {folder}, 24);
        bool done = false;
        pm.loadQueue([&](double r) { done = r == 1; });
        ASSERT_TRUE(stepUntil(loop, [&] { return done; }));
    }
};
}  // namespace

TEST_F(PackObjectsFixture, SpriteHoldsScale9ShapeTextAndComponents) {
    auto window = pm.buildSprite("window");
    ASSERT_NE(window, nullptr) << pm.lastError();

    auto* bg = dynamic_cast<Scale9Image*>(window->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->drawWidth(), 100);
    EXPECT_EQ(bg->scaleX, 1) << "scale is not applied to a scale-9 image";
    EXPECT_EQ(bg->x, 5);
    auto* floor = dynamic_cast<TiledImage*>(window->getChildByName("floor"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->contentBounds().h, 20);

    auto* label = dynamic_cast<TextField*>(window->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "你好");
    EXPECT_TRUE(label->format().bold);
    EXPECT_EQ(label->format().color.toRgb(), 0xFF0000u);
    EXPECT_EQ(label->format().align, TextFormat::Align::Center);

    auto* sound = dynamic_cast<PackCheckBox*>(window->getChildByName("sound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->selected());
    auto* hp = dynamic_cast<PackProgressBar*>(window->getChildByName("hp"));
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->value(), 0.25);
    Node* name = window->getChildByName("name");
    ASSERT_NE(name, nullptr);
    // The layout gives this component only a frame picture; the text field named "input" is added
    // while it is built.
    auto* input = dynamic_cast<TextInput*>(name->getChildByName("input"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), "abc");

    // A check box built alone takes no properties, and toggles when clicked.
    auto made = pm.buildComponent("chk_sound");
    // Taken before made is moved into the tree. The move hands over ownership but leaves the
    // object where it is, so the pointer stays good.
    auto* box = dynamic_cast<PackCheckBox*>(made.get());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->selected());
    bool changedTo = false;
    box->listen(box->changed(), [&](bool on) { changedTo = on; });
    Node& shown = stage.root().addChild(std::move(made));
    // A click is a Began and an Ended with the same touch id at the same point.
    stage.touch(TouchEvent::Phase::Began, 1, {4, 4});
    stage.touch(TouchEvent::Phase::Ended, 1, {4, 4});
    EXPECT_TRUE(box->selected());
    EXPECT_TRUE(changedTo);
    // The button is shown at the same place and touched at the same point, so the check box goes
    // first.
    shown.disPose();

    auto go = pm.buildComponent("btn_go");
    auto* button = dynamic_cast<PackButton*>(go.get());
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->listen(button->clicked(), [&] { ++clicks; });
    stage.root().addChild(std::move(go));
    stage.touch(TouchEvent::Phase::Began, 1, {4, 4});
    stage.touch(TouchEvent::Phase::Ended, 1, {4, 4});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PackObjectsFixture, EmitterAdvancesAFrameTimeEachFrameWhilePlaying) {
    auto made = pm.buildParticleEmitter("sparks");
    ASSERT_NE(made, nullptr) << pm.lastError();
    // addChild returns the node it was given as a plain Node, here known to be the emitter just
    // built.
    auto& emitter = static_cast<ParticleEmitter&>(stage.root().addChild(std::move(made)));
    EXPECT_EQ(emitter.blendMode, BlendMode::Add);
    Pack* pack = pm.pack("p");
    EXPECT_FALSE(pack->updater().has(emitter)) << "registered only while playing";
    emitter.start();
    EXPECT_TRUE(pack->updater().has(emitter));
    // Three frames take 125 ms. The extra millisecond carries the clock past the third despite
    // rounding, and the fourth is due only at about 167 ms.
    loop.runFor(1000.0 / 24 * 3 + 1);  // three animation frames: 3/24 s at 24 a second
    EXPECT_EQ(emitter.particleCount(), 3);
    // Another second is 24 more frames, which without the limit would bring the total to 27.
    loop.runFor(1000);
    EXPECT_EQ(emitter.particleCount(), 5) << "capped at maxParticles";
    emitter.stop(true);
    EXPECT_FALSE(pack->updater().has(emitter));

    // The two failures name different things: a missing texture is reported by its own name,
    // broken emitter XML by the layout file it came from.
    EXPECT_EQ(pm.buildParticleEmitter("lost"), nullptr);
    EXPECT_NE(pm.lastError().find("texture \"nowhere\""), std::string::npos) << pm.lastError();
    EXPECT_EQ(pm.buildParticleEmitter("bad"), nullptr);
    EXPECT_NE(pm.lastError().find("p.lay"), std::string::npos) << pm.lastError();
}

TEST(PackLoaderFuzzSeeds, RunWithoutFault) {
    // Valid JSON with awkward content: a sprite and a clip that contain themselves, a child record
    // of only two fields, a frame without objects, and an emitter with a huge rate.
    const std::string layout =
        R"({"img":{"a":[1,2]},"spr":{"s":[["a","img",1,2,1,1,10,0,1,"x",{"BlurFilter":{"blurX":4}},"add"],["s","spr"]]},)"
        R"("mc":{"m":{"objCount":{"a":["img",2],"m":["mc",1]},"frames":[[["a",1,1,0,0,1,0,0,1,255]],[]],)"
        R"("labels":{"go":2},"frameEvents":{"1":"e"},"loop":false}},)"
        R"("particle":{"p":["<emitter maxParticles='99999' emitRate='1e300'/>","p"]}})";
    // The byte in front is 0 before plain JSON and 1 before deflated data. It is built with
    // std::string(1, '\0') because a "\0" literal converted to a string would end at once and be
    // empty.
    std::vector<std::string> seeds{std::string(1, '\0') + layout,
                                   std::string(1, '\1') + compression::deflate(layout),
                                   std::string(1, '\1') + compression::deflate(layout).substr(0, 20),
                                   std::string(1, '\0') + std::string(300, '['),
                                   "\2garbage",
                                   ""};
    // The size is passed along with the pointer, so zero bytes inside a seed do not cut it short.
    // Returning 0 is all that is checked; the seeds are there to show that nothing crashes.
    for (const auto& s : seeds)
        EXPECT_EQ(fuzz::packLoaderInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0);
}
