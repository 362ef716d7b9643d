// The bake as a whole on a small content folder: the same sources give the same
// bytes, a second run touches nothing, a changed source redoes only its job, and
// a broken source is named in the error.

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "Bake.h"
#include "Files.h"

#include <zlib.h>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using namespace orl::bake;

namespace {

// Owns a folder of its own for one test or one case, and removes it with all its content when it
// goes out of scope, also when an ASSERT leaves the test early.
class TempDir {
public:
    TempDir() {
        // A writable array, not a pointer to a literal: mkdtemp puts the name it chose in place of
        // the X's.
        char pattern[] = "/tmp/orl-bake-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempDir() {
        // The overload with an error code does not throw when removal fails, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Writes a file and the folders above it. An existing file is replaced, which is how the tests
// change a source. The stream is a temporary, closed at the end of the statement, so the text is
// on disk before a bake reads it.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The slot names body and hat are the attributes that casts and table rows fill with parts. The
// labels fall on the first frames of the two motions: idle covers 1 to 3, hop 4 to 6.
const char* kRig = R"~(<rig name="blob" scale="1" box="-20 -40 40 44">
  <clip frames="6" loop="true"><label name="play" frame="1"/><label name="win" frame="4"/>
    <idle from="1" to="3"/><hop from="4" to="6" height="5" squash="0.1"/></clip>
  <slot name="body" anchor="0 0" breathe="0.05"/>
  <slot name="hat" follow="body" anchor="0 -30" bob="1"/>
</rig>)~";

// A content folder with one of everything the bake knows.
void writeContent(const fs::path& c) {
    put(c / "palette.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg"><defs>
        <linearGradient id="gold"><stop stop-color="#fff0a8"/><stop offset="1" stop-color="#d98b1f"/></linearGradient>
        </defs></svg>)~");
    // The gold gradient is defined in palette.svg, not here, so the bake has to bring the two
    // together. The ~ in the raw string is needed as well: the bracket and quote after gold would
    // end a literal without it.
    put(c / "ui/coin.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <circle cx="10" cy="10" r="8" fill="url(#gold)"/></svg>)~");
    put(c / "ui/bar.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="9">
        <rect x="2" y="2" width="26" height="5" fill="#c33"/></svg>)~");
    // The .jpg within the name makes this a picture file of its own, ui/sky.jpg, instead of a
    // frame in the folder's atlas.
    put(c / "ui/sky.jpg.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="48">
        <rect width="32" height="48" fill="#7fd0ff"/></svg>)~");
    put(c / "xml/goods.xml", "<goods><good id=\"1\"/></goods>\n");
    // One file in two roles: an ordinary table, and a source of looks for the units pack, which
    // names its folder and its elements below.
    put(c / "xml/role/roles.xml", R"~(<roles><role><roleid>9</roleid>
        <look rig="blob" trim="#3a2418" body="round:#5588cc" hat="cap"/></role></roles>)~");
    put(c / "music/tick.score", "tempo 120\nvoice a sine decay=0.05 sustain=0\nC6:.25 E6\n");
    // Units come from two places: the cast file, and the rows of the tables in xml/role. row, id
    // and look give the element names to read there, so they must match roles.xml.
    put(c / "roles/units/pack.xml", R"~(<pack resolution="1"><cast file="casts/blobs.xml"/>
        <cast tables="xml/role" row="role" id="roleid" look="look"/></pack>)~");
    put(c / "roles/units/rigs/blob.xml", kRig);
    // $c1 takes the first colour written after the part's name: round:#88cc55 fills the circle
    // with that green.
    put(c / "roles/units/parts/round.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg">
        <circle cx="0" cy="-12" r="12" fill="$c1"/></svg>)~");
    // $trim comes from the trim attribute of the cast or the look, not from the part's own
    // colours.
    put(c / "roles/units/parts/cap.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg">
        <rect x="-8" y="-34" width="16" height="10" fill="url(#gold)" stroke="$trim"/></svg>)~");
    // Unit 8 leaves out the hat, so the content also covers a slot with nothing in it.
    put(c / "roles/units/casts/blobs.xml", R"~(<cast rig="blob" trim="#3a2418">
        <unit id="7" body="round:#88cc55" hat="cap"/><unit id="8" body="round:#cc88ff"/></cast>)~");
}

// Names are taken relative to the folder, so that bakes into two different folders can be compared
// entry by entry.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) files[relativeName(e.path(), dir)] = readFile(e.path());
    }
    return files;
}

// Write times show what the bytes cannot: a file that was written again with the same content.
std::map<std::string, fs::file_time_type> times(const fs::path& dir) {
    std::map<std::string, fs::file_time_type> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) out[relativeName(e.path(), dir)] = e.last_write_time();
    }
    return out;
}

// Options other than the two folders keep their defaults. Broken sources are reported in the
// result, so callers look at ok() and errors.
BakeReport run(const fs::path& content, const fs::path& assets) {
    BakeOptions options;
    options.content = content;
    options.assets = assets;
    return bake(options);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(Bake, SameSourcesGiveSameBytes) {
    TempDir tmp;
    writeContent(tmp.path() / "content");
    auto first = run(tmp.path() / "content", tmp.path() / "a");
    ASSERT_TRUE(first.ok()) << joined(first.errors);
    // The second bake goes into an empty folder. Into the first one it would find its work done,
    // and the comparison would say nothing.
    auto second = run(tmp.path() / "content", tmp.path() / "b");
    ASSERT_TRUE(second.ok()) << joined(second.errors);
    auto a = snapshot(tmp.path() / "a"), b = snapshot(tmp.path() / "b");
    // Makes sure there is something to compare, since two empty folders would match as well. It
    // also fixes the naming: a texture folder gives a page and an atlas named after it, and a pack
    // adds a .lay file.
    for (const char* expected : {"ui/ui.png", "ui/ui.atlas", "ui/sky.jpg", "xml/goods.xml", "music/tick.mp3",
                                 "roles/units.lay", "roles/units.png", "roles/units.atlas"}) {
        EXPECT_TRUE(a.count(expected)) << expected << " was not baked";
    }
    // Equal counts are needed with the loop, which runs over the files of a alone and would miss
    // an extra one in b. A name missing from b reads as empty text there and so shows up as a
    // difference.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) EXPECT_TRUE(b[name] == bytes) << name << " differs between two bakes";
}

TEST(Bake, SecondRunTouchesNothingAndAChangeRedoesOnlyItsJob) {
    TempDir tmp;
    fs::path content = tmp.path() / "content", assets = tmp.path() / "assets";
    writeContent(content);
    ASSERT_TRUE(run(content, assets).ok());
    // Taken between the two runs, so that a file written again by the second one shows by its
    // time.
    auto before = times(assets);
    auto again = run(content, assets);
    EXPECT_TRUE(again.built.empty()) << joined(again.built);
    EXPECT_FALSE(again.skipped.empty());
    EXPECT_EQ(times(assets), before);

    // Changes nothing but the colour of the bar; its size stays. Comparing the whole list of built
    // jobs proves that sky.jpg, which lies in the same folder, is a job of its own and was left
    // alone.
    put(content / "ui/bar.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="9">
        <rect x="2" y="2" width="26" height="5" fill="#3c3"/></svg>)~");
    auto changed = run(content, assets);
    ASSERT_TRUE(changed.ok()) << joined(changed.errors);
    EXPECT_EQ(changed.built, std::vector<std::string>{"atlas ui"});

    // A source that goes away takes its baked file with it.
    fs::remove(content / "ui/sky.jpg.svg");
    auto removed = run(content, assets);
    // Removed files are listed by their names under the assets folder, not by the names of their
    // sources.
    EXPECT_EQ(removed.removed, std::vector<std::string>{"ui/sky.jpg"});
    EXPECT_FALSE(fs::exists(assets / "ui/sky.jpg"));
}

TEST(Bake, BrokenSourcesAreNamed) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    };
    // Each case spoils one file of the good content: an SVG cut short, one without a size, badly
    // nested XML, a note H that the score does not know, a part asking for a third colour when it
    // is given one, an unknown part, a box of three numbers, and a row without a look. mentions is
    // what helps to find the spot: the line for a score, the unit for a cast, the row for a table.
    const Case cases[] = {
        {"ui/bar.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"9\"><rect", "ui/bar.svg"},
        {"ui/bar.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"3\"/></svg>", "ui/bar.svg"},
        {"xml/goods.xml", "<goods><good></goods>", "xml/goods.xml"},
        {"music/tick.score", "tempo 120\nvoice a sine\nH4:1\n", "music/tick.score:3"},
        {"roles/units/parts/round.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"$c3\"/></svg>", "round"},
        {"roles/units/casts/blobs.xml", "<cast rig=\"blob\"><unit id=\"7\" body=\"nothing\"/></cast>", "unit 7"},
        {"roles/units/rigs/blob.xml", "<rig name=\"blob\" box=\"0 0 1\"/>", "rigs/blob.xml"},
        {"xml/role/roles.xml", "<roles><role><roleid>9</roleid></role></roles>", "roles.xml (row 9)"},
    };
    // A fresh folder per case keeps one broken file from adding its error to the next. It also
    // means that nothing has been baked before, so the check that built is not empty can be met
    // only by jobs that ran beside the broken one.
    for (const auto& c : cases) {
        TempDir tmp;
        writeContent(tmp.path() / "content");
        put(tmp.path() / "content" / c.file, c.text);
        auto report = run(tmp.path() / "content", tmp.path() / "assets");
        ASSERT_FALSE(report.ok()) << c.file << " was accepted";
        EXPECT_NE(joined(report.errors).find(c.mentions), std::string::npos)
            << "error does not name " << c.mentions << ": " << joined(report.errors);
        // The other jobs still ran.
        EXPECT_FALSE(report.built.empty());
    }
}

TEST(Bake, ClipsComeFromCastFilesAndTableRows) {
    TempDir tmp;
    writeContent(tmp.path() / "content");
    auto report = run(tmp.path() / "content", tmp.path() / "assets");
    ASSERT_TRUE(report.ok()) << joined(report.errors);
    std::string atlas = readFile(tmp.path() / "assets/roles/units.atlas");
    // Two palettes of one part are two textures; a part without variables is one.
    for (const char* texture : {"round-88cc55", "round-cc88ff", "round-5588cc", "cap-3a2418"}) {
        // The three round textures belong to units 7 and 8 and to table row 9. The cap is worn by
        // unit 7 and by row 9 with the same trim colour, so both share one texture. Texture names
        // are the part's name joined with its colours.
        EXPECT_NE(atlas.find(texture), std::string::npos) << texture;
    }
    // A table row changes the pack: its job is redone.
    put(tmp.path() / "content/xml/role/roles.xml",
        "<roles><role><roleid>9</roleid><look rig=\"blob\" body=\"round:#ffffff\"/></role></roles>");
    // The new row gives the body another colour, and round-ffffff must then appear in the atlas.
    // The list of jobs is searched instead of compared whole, since the pack need not be the sole
    // job that reads this table.
    auto again = run(tmp.path() / "content", tmp.path() / "assets");
    ASSERT_TRUE(again.ok()) << joined(again.errors);
    EXPECT_NE(std::find(again.built.begin(), again.built.end(), "pack roles/units"), again.built.end());
    EXPECT_NE(readFile(tmp.path() / "assets/roles/units.atlas").find("round-ffffff"), std::string::npos);
}

TEST(Bake, KeyframedClipsTweenBetweenTheirKeys) {
    TempDir tmp;
    fs::path c = tmp.path() / "content";
    writeContent(c);
    // This pack names no casts: its clip comes from the file in its clips folder. With resolution
    // 2 the textures are drawn at twice their size, so the clip must place them at half scale.
    put(c / "roles/fx/flash/pack.xml", "<pack resolution=\"2\"/>");
    put(c / "roles/fx/flash/parts/dot.svg",
        R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -10 20 20"><circle r="8" fill="$c1"/></svg>)~");
    // The second layer has no keys and covers just frames 4 and 5, which lets the frame counts
    // below tell whether from and to are kept.
    put(c / "roles/fx/flash/clips/mc_flash.xml", R"~(<clip name="mc_flash" frames="5">
        <label name="play" frame="1"/><event frame="5" name="over"/>
        <layer part="dot:#ffd95e" from="1" to="5"><key frame="1" x="0" alpha="0"/><key frame="5" x="40" alpha="1"/></layer>
        <layer part="dot:#ffffff" from="4" to="5"/></clip>)~");
    auto report = run(c, tmp.path() / "assets");
    ASSERT_TRUE(report.ok()) << joined(report.errors);
    std::string packed = readFile(tmp.path() / "assets/roles/fx/flash.lay");
    // The packed data does not tell its unpacked length, so the buffer is made large in advance.
    // size goes in as the room available and comes back as the bytes written; with too little room
    // uncompress returns an error and the assertion stops the test.
    std::string text(1 << 20, '\0');
    uLongf size = text.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
    // Cuts off the unused zero bytes, which the JSON parser would refuse after the end of the
    // document.
    text.resize(size);
    auto clip = nlohmann::json::parse(text)["mc"]["mc_flash"];
    ASSERT_EQ(clip["frames"].size(), 5u);
    // Labels and events count frames from 1, and the event's frame is text because it is a key in
    // JSON. The frames array counts from 0, so frame 3 is read below as index 2.
    EXPECT_EQ(clip["labels"]["play"], 1);
    EXPECT_EQ(clip["frameEvents"]["5"], "over");
    // The clip says nothing about looping, and the result is false.
    EXPECT_FALSE(clip["loop"].get<bool>());
    // Frame 3 lies half-way: x 20, alpha 0.5; the texture's corner sits at -10 at half size.
    const auto& mid = clip["frames"][2];
    ASSERT_EQ(mid.size(), 1u) << "the second layer starts on frame 4";
    EXPECT_DOUBLE_EQ(mid[0][2].get<double>(), 0.5);
    // Halfway between the keys, (3 - 1) / (5 - 1) = 0.5, x is 20. The picture's box starts at -10,
    // so its corner lands at 10.
    EXPECT_DOUBLE_EQ(mid[0][6].get<double>(), 20 - 10);
    EXPECT_DOUBLE_EQ(mid[0][8].get<double>(), 0.5);
    // On the last frame both layers are present.
    EXPECT_EQ(clip["frames"][4].size(), 2u);
}

namespace {
// A frame of a baked atlas as straight RGBA rows, read through its PNG.
std::vector<std::uint32_t> framePixels(const fs::path& atlasFile, const std::string& name, int& w, int& h) {
    const auto doc = nlohmann::json::parse(readFile(atlasFile));
    // The frame has to exist: doc is const, and reading a missing key that way is not defined. w
    // and h are handed back through the references even if the page then fails to load.
    const auto& f = doc["frames"][name];
    const int x = f["x"], y = f["y"];
    w = f["w"];
    h = f["h"];
    // The atlas names its page relative to its own folder.
    const fs::path png = atlasFile.parent_path() / doc["image"].get<std::string>();
    // Cairo returns a surface object on failure too, one that carries an error status. It can
    // therefore be destroyed in either case, and a page that cannot be read gives an empty result.
    cairo_surface_t* page = cairo_image_surface_create_from_png(png.c_str());
    std::vector<std::uint32_t> out;
    if (cairo_surface_status(page) == CAIRO_STATUS_SUCCESS) {
        // The stride is in bytes and can be more than four times the width, so rows must be
        // stepped by it and not by the width.
        const int stride = cairo_image_surface_get_stride(page);
        const unsigned char* data = cairo_image_surface_get_data(page);
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col)
                out.push_back(*reinterpret_cast<const std::uint32_t*>(data + row * stride + col * 4));
    }
    cairo_surface_destroy(page);
    return out;
}
}  // namespace

// A pack may carry pictures of a texture folder on its own page, drawn there as
// in their folder whatever the pack's resolution; a source outside the content
// folder is refused.
TEST(Bake, PackPicturesAreTheFoldersOwnPixelsOnThePacksPage) {
    TempDir tmp;
    fs::path c = tmp.path() / "content";
    writeContent(c);
    // Resolution 2 is the point of this pack: a picture drawn at the pack's scale would come out
    // twice as large as in its folder, and the size comparison would catch it.
    put(c / "roles/units/pack.xml", R"~(<pack resolution="2"><cast file="casts/blobs.xml"/>
        <picture source="ui/coin.svg"/></pack>)~");
    auto report = run(c, tmp.path() / "assets");
    ASSERT_TRUE(report.ok()) << joined(report.errors);
    int fw = 0, fh = 0, pw = 0, ph = 0;
    const auto inFolder = framePixels(tmp.path() / "assets/ui/ui.atlas", "coin", fw, fh);
    const auto inPack = framePixels(tmp.path() / "assets/roles/units.atlas", "coin", pw, ph);
    // Needed before the comparison, because two pages that failed to load would give two empty
    // lists, and those are equal.
    ASSERT_FALSE(inFolder.empty());
    EXPECT_EQ(pw, fw);
    EXPECT_EQ(ph, fh);
    EXPECT_TRUE(inPack == inFolder) << "the pack's copy differs from the folder's";

    // The picture is an input of the pack: a change to it redoes the pack.
    put(c / "ui/coin.svg", R"~(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <circle cx="10" cy="10" r="6" fill="#fff"/></svg>)~");
    // The second bake uses the same assets folder, so the pack is redone only if the picture
    // counts among its inputs; none of the pack's own files has changed.
    auto again = run(c, tmp.path() / "assets");
    ASSERT_TRUE(again.ok()) << joined(again.errors);
    EXPECT_NE(std::find(again.built.begin(), again.built.end(), "pack roles/units"), again.built.end());

    // Refused sources: a climb out of the content folder, an absolute path, and a name that is not
    // an SVG source of a texture folder, among others.
    for (const char* source : {"../outside.svg", "/etc/passwd", "ui/coin.png", ""}) {
        put(c / "roles/units/pack.xml",
            std::string("<pack><cast file=\"casts/blobs.xml\"/><picture source=\"") + source + "\"/></pack>");
        // Each pass bakes over the good result of the earlier runs. The bake must still report the
        // failure and not fall back on the pack that is already there.
        auto refused = run(c, tmp.path() / "assets");
        EXPECT_FALSE(refused.ok()) << source << " was accepted";
        EXPECT_NE(joined(refused.errors).find("<picture>"), std::string::npos) << joined(refused.errors);
    }
}
