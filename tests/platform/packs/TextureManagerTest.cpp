/*
 * Writes small pictures, atlases and raw files into a temporary folder, queues that folder on a
 * TextureManager, and checks what can then be looked up by name. Control passes through the event
 * loop: loadQueue only starts the work, and stepping the loop delivers the progress and error
 * callbacks. The cases cover normal lookups, missing names, damaged files, decoding on demand, and
 * a manager destroyed by its own callback.
 */
#include <gtest/gtest.h>

#include "platform/packs/PackSupport.h"
#include "platform/packs/TextureManager.h"

using namespace orl;
using namespace orl::test;

namespace {
struct TextureManagerFixture : ::testing::Test, PackStage {
    std::vector<double> progress;
    std::vector<std::string> reported;

    // Works once per test, because neither vector is cleared and progress must be empty right
    // after loadQueue returns. A failed ASSERT leaves only this function, so the calling test
    // carries on with its own checks.
    void load(TextureManager& tm) {
        tm.loadQueue([this](double r) { progress.push_back(r); },
                     [this](const std::string& e) { reported.push_back(e); });
        EXPECT_TRUE(progress.empty()) << "completion inside the call that started it";
        ASSERT_TRUE(stepUntil(loop, [&] { return !progress.empty() && progress.back() == 1; }));
        // Keeps stepping after completion so that a second 1.0 or a late error is recorded and
        // fails the counts made by the tests.
        loop.runFor(100);
    }
    bool reportedAbout(std::string_view part) const {
        for (const auto& e : reported)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};
}  // namespace

TEST_F(TextureManagerFixture, LoadsAtlasesPicturesAndRawFilesByName) {
    const auto folder = dir / "ui";
    std::filesystem::create_directories(folder / "more");
    writeAtlas(folder, "panels", {"btn_ok", "btn_no"});
    writePng(folder / "more" / "backdrop.png", 4, 2, 0x80FFFFFF);  // half-transparent white
    writeFile(folder / "layout.lay", "raw bytes");
    writeFile(folder / ".hidden.png", "not read");

    TextureManager tm;
    tm.enqueue(folder);
    load(tm);

    EXPECT_TRUE(reported.empty());
    ASSERT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The hidden file is not counted, and the report for the fourth file is itself the 1.0, with
    // no extra call at the end.
    EXPECT_EQ(progress.size(), 4u);  // four files, one report each

    const TextureRegion no = tm.getTexture("btn_no");
    ASSERT_TRUE(no);
    // btn_no is the second of two frames, each 8 wide, so it starts at x = 8.
    EXPECT_EQ(no.frame.x, 8);
    EXPECT_EQ(no.width(), 8);
    EXPECT_EQ(no.texture, tm.getTexture("btn_ok").texture);  // one texture for the atlas
    EXPECT_FALSE(tm.findTexture("panels")) << "an atlas picture is not a texture of its own";

    const TextureRegion back = tm.getTexture("backdrop");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.width(), 4);
    // Pixels have to be loaded before they are read; until then the vector may be empty and
    // indexing it would be invalid.
    ASSERT_TRUE(back.texture->loadPixels());
    // Premultiplied: white at alpha 128 is stored as 128, 128, 128, 128.
    EXPECT_EQ(back.texture->pixels()[0], 128);
    EXPECT_EQ(back.texture->pixels()[3], 128);

    ASSERT_NE(tm.getBytes("layout"), nullptr);
    EXPECT_EQ(*tm.getBytes("layout"), "raw bytes");
    EXPECT_EQ(tm.bytesPath("layout").filename(), "layout.lay");
    // Names come back sorted, not in the order the atlas was given them, where btn_ok was first.
    EXPECT_EQ(tm.textureNames("btn_"), (std::vector<std::string>{"btn_no", "btn_ok"}));
}

TEST_F(TextureManagerFixture, MissingNameIsLoggedOnceAndGivesAnEmptyRegion) {
    TextureManager tm;
    load(tm);  // an empty queue still completes, on a later step
    log::resetProblems();
    EXPECT_FALSE(tm.getTexture("nothing"));
    EXPECT_FALSE(tm.getTexture("nothing"));
    EXPECT_EQ(log::problemCount(), 1);
}

TEST_F(TextureManagerFixture, BadFilesAreNamedAndTheRestLoads) {
    const auto folder = dir / "bad";
    std::filesystem::create_directories(folder);
    writePng(folder / "good.png", 2, 2, 0xFF00FF00);
    const std::string png = readFile(folder / "good.png");
    // Half the file still holds the header with the picture's size, so the load accepts it and the
    // damage stays hidden until decoding.
    writeFile(folder / "truncated.png", png.substr(0, png.size() / 2));
    writeFile(folder / "notapicture.png", "hello, world");
    std::string huge = png;  // a header that claims 100000×100000 pixels
    // A PNG header stores width at bytes 16 to 19 and height at 20 to 23, highest byte first:
    // 0x000186A0 is 65536 + 34304 + 160 = 100000.
    huge[16] = 0, huge[17] = 1, huge[18] = (char)0x86, huge[19] = (char)0xA0;
    huge[20] = 0, huge[21] = 1, huge[22] = (char)0x86, huge[23] = (char)0xA0;
    writeFile(folder / "huge.png", huge);
    writeFile(folder / "broken.atlas", "{\"image\": \"good.png\", \"frames\": {");
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit; it must
    // end as a reported error.
    writeFile(folder / "deep.atlas", std::string(100000, '['));
    // The frame spans x from 1 to 9, but good.png is only 2 pixels wide.
    writeFile(folder / "outside.atlas", R"({"image":"good.png","frames":{"f":{"x":1,"y":0,"w":8,"h":8}}})");
    writeFile(folder / "orphan.atlas", R"({"image":"gone.png","frames":{}})");
    writeFile(folder / "escape.atlas", R"({"image":"../good.png","frames":{}})");

    TextureManager tm;
    tm.enqueue(folder);
    tm.enqueue(dir / "no-such-folder");
    load(tm);

    // truncated.png is left out of this list because its fault is not found during the load.
    for (const char* name : {"notapicture.png", "huge.png", "broken.atlas", "deep.atlas", "outside.atlas",
                             "orphan.atlas", "escape.atlas", "no-such-folder"})
        EXPECT_TRUE(reportedAbout(name)) << name;
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);
    EXPECT_FALSE(tm.findTexture("f"));

    // Damage past the header shows when the pixels are first needed: logged once by
    // name, and the picture is transparent rather than asked for again.
    auto truncated = tm.findTexture("truncated");
    ASSERT_TRUE(truncated);
    log::resetProblems();
    EXPECT_FALSE(truncated->texture->loadPixels());
    EXPECT_EQ(log::problemCount(), 1);
    EXPECT_TRUE(truncated->texture->loadPixels());
    EXPECT_EQ(truncated->texture->pixels(), std::vector<std::uint8_t>(2 * 2 * 4, 0));
    EXPECT_EQ(log::problemCount(), 1);
    log::resetProblems();
}

TEST_F(TextureManagerFixture, PicturesAreDecodedWhenFirstAskedForAndOnlyThose) {
    const auto folder = dir / "lazy";
    std::filesystem::create_directories(folder);
    writeAtlas(folder, "sheet", {"a", "b"});
    writePng(folder / "backdrop.png", 64, 32, 0xFF0000FF);
    writePng(folder / "unused.png", 256, 256, 0xFF00FF00);

    // The byte count is shared by all textures in the process, so the checks below compare against
    // this starting value.
    const std::int64_t before = Texture::heldPixelBytes();
    TextureManager tm;
    tm.enqueue(folder);
    load(tm);
    ASSERT_TRUE(reported.empty());
    EXPECT_EQ(Texture::heldPixelBytes(), before) << "nothing is decoded by the load itself";

    // Sizes come from the headers, so regions and layouts work before any pixel.
    const TextureRegion back = tm.getTexture("backdrop");
    EXPECT_EQ(back.width(), 64);
    EXPECT_EQ(back.height(), 32);
    EXPECT_TRUE(back.texture->pixels().empty());
    ASSERT_TRUE(back.texture->loadPixels());  // waits for the decode that asking started
    EXPECT_EQ(Texture::heldPixelBytes(), before + 64 * 32 * 4);
    // The colour is written as alpha, red, green, blue, while pixels are stored red first, which
    // puts blue at index 2.
    EXPECT_EQ(back.texture->pixels()[2], 255);  // blue, opaque
    EXPECT_EQ(back.texture->pixels()[3], 255);

    // Dropped again (as after an upload), the pixels come back from the file.
    back.texture->dropPixels();
    EXPECT_EQ(Texture::heldPixelBytes(), before);
    ASSERT_TRUE(back.texture->loadPixels());
    EXPECT_EQ(back.texture->pixels()[2], 255);

    // Both frames share the one atlas picture; the unused picture was never decoded.
    EXPECT_EQ(tm.getTexture("a").texture, tm.getTexture("b").texture);
    ASSERT_TRUE(tm.getTexture("a").texture->loadPixels());
    // The backdrop's 2048 pixels plus the atlas's 128 make 8704 bytes; decoding unused.png would
    // add another 262144.
    EXPECT_EQ(Texture::heldPixelBytes(), before + (64 * 32 + 16 * 8) * 4);
}

TEST_F(TextureManagerFixture, ReleasedDuringALoadIsSafe) {
    const auto folder = dir / "many";
    std::filesystem::create_directories(folder);
    // Twenty files leave plenty still to load when the first report arrives.
    for (int i = 0; i < 20; ++i) writePng(folder / ("p" + std::to_string(i) + ".png"), 64, 64, 0xFF0000FF);
    auto tm = std::make_unique<TextureManager>();
    tm->enqueue(folder);
    int calls = 0;
    // The callback destroys the manager that is calling it, so the manager must not touch its own
    // members once the callback returns. tm and calls are captured by reference and outlive the
    // loop steps below.
    tm->loadQueue([&](double) {
        ++calls;
        tm.reset();  // released by its own progress report
    });
    ASSERT_TRUE(stepUntil(loop, [&] { return calls > 0; }));
    // Gives whatever is still outstanding time to arrive after the release; none of it may reach
    // the callback again.
    loop.runFor(200);
    EXPECT_EQ(calls, 1);
}
