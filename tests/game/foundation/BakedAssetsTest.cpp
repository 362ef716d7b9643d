// The start-up loader over the assets the build baked: every table, folder and
// pack comes in, every id a table names has its row, picture and clip, and the
// body font draws every text the game ships.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "ModelFixture.h"
#include "foundation/tools/InitAssetsManager.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"

using namespace orl::game;
namespace fs = std::filesystem;

namespace {
// Without ORL_BUILD_DIR the path is empty, and assets() then means a folder named assets under the
// working directory.
fs::path buildDir() {
    const char* b = std::getenv("ORL_BUILD_DIR");
    return b ? fs::path(b) : fs::path();
}
fs::path assets() {
    return buildDir() / "assets";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so callers that need the file must check for it themselves.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The update host, serving the baked announcement.
class UpdateHost {
public:
    // The announcement is read once and copied into the handler, so the server's thread shares no
    // string with the test.
    UpdateHost() {
        const std::string body = readAll(assets() / "xml/gonggao.xml");
        server_.Get("/vantrel/gonggao.xml",
                    [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "text/xml"); });
        // Binding comes before the thread starts, so the port is known to host() as soon as the
        // constructor is done and no fixed port can clash with another process.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes the listening call return, and only then can join() finish. Both come before
    // the members go, since the thread uses server_ and a thread destroyed while joinable ends the
    // program.
    ~UpdateHost() {
        server_.stop();
        thread_.join();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Start-up runs under the loading cover, before any panel is shown.
struct Root : StandInRoot {
    // Both ways a start-up can end are counted, not just flagged, so a second start would be
    // noticed as well as a missing one.
    int started = 0, failed = 0;
    Root() { panel = -1; }
    // Messages are swallowed and their callback is never run, so nothing in a test can continue by
    // way of a prompt.
    void showTishi(const std::string&, std::function<void()>) override {}
    bool isLoading() const override { return true; }
    void startGame() override { ++started; }
    void failload() override { ++failed; }
};

// Every texture the kit asks for by name.
const char* const kKitTextures[] = {
    "btnbg", "lingxingbtnup", "lingxingbtndown", "fangbtnup", "easybtn", "zhengfangbtn", "easybtnup", "closebtn",
    "toumingdi", "baidi", "popwinbg", "allblackbg", "whitebg", "inputbg", "bardi", "flagup", "flagdown", "baidi1",
    "baidi2", "liaotianbg", "kuangbg", "danmubar", "zbg", "sbg", "lbg", "jbg", "timedi", "infobgs", "0", "1", "2", "3",
    "4", "5", "6", "7", "8", "9", "topbg1", "topbg", "shopdown", "VIP", "coin", "diamond", "m1", "1613", "1601", "1627",
    "power", "allnum", "yaosaidi", "yaosaiup", "yaosaidown", "gonghuiup", "gonghuidown", "maoxianup", "maoxiandown",
    "jingjiup", "jingjidown", "zhaomuup", "zhaomudown",
    // the mode logos
    "jingjichang", "longchang", "xunbao", "heilonggu", "cangbaota", "tianti", "zhizunbang", "zhuansheng", "haoyou",
    "qianghua", "shangren", "baoshizuofang", "tuanduizhuang", "gonghuishop", "shenshou", "fourstar", "gonghuizhan",
    "boss", "gongchengnuedi"};

const char* const kSounds[] = {"start", "create", "bg1", "battle1", "buttondown",
                               "get",   "lvup",   "win", "lose",    "skill"};

// Each test gets a complete start-up: SetUp runs the loader to its end, and the tests then read
// the results from the static slots of GameConst. The clock is declared before the loop that
// refers to it, and the loader last, after the objects it works with.
struct BakedAssets : ::testing::Test {
    orl::VirtualClock clock;
    orl::Loop loop{clock};
    orl::Stage stage;
    SocketData model;
    Root root;
    std::unique_ptr<UpdateHost> update;
    std::unique_ptr<InitAssetsManager> loader;

    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs; the resets there
        // accept a loader that was never made.
        ASSERT_TRUE(fs::exists(assets() / "roles/juese.lay")) << "the bake has not run";
        // The problem count outlives a single test, so entries left by earlier ones would break
        // the check that start-up logs none.
        orl::log::resetProblems();
        update = std::make_unique<UpdateHost>();
        // The host, the folder, the model and the window are all put in place before the loader is
        // built, because it takes no such arguments and has to find them in GameConst.
        GameConst::updateHost = update->host();
        GameConst::installedDir = buildDir();
        GameConst::isHotUpdate = false;
        GameConst::socketData = model.handle<SocketData>();
        GameConst::mainwin = orl::Handle<MainWin>(root.life(), &root);
        loader = std::make_unique<InitAssetsManager>(false);
        // The pack library gets its root only after the loader has started.
        loop.runFor(100);
        orl::AssetLibrary::shared().init(stage.root());
        // The limit is measured in real time, since file and network work goes on outside the
        // loop's virtual clock. Running out of time is no failure here; each test asserts
        // initOver() itself.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!loader->initOver() && !loader->failed() && std::chrono::steady_clock::now() < end) {
            loop.step();
            // The short sleep leaves real time to other threads, such as the update host's,
            // between two steps of the loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The loader goes first, while all it works with still exists. The handles and pack managers
    // sit in statics and would outlive the model, window and stage of this fixture if they were
    // not cleared here.
    void TearDown() override {
        loader.reset();
        GameConst::mainwin.reset();
        GameConst::socketData.reset();
        GameConst::roleassetsManager.reset();
        for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                        &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                        &GameConst::hechengpackassets})
            m->reset();
    }

    // The clip is really built and then thrown away. Only packassets is asked, so a clip found in
    // another pack does not count.
    bool clip(const std::string& name) { return GameConst::packassets->buildMovieClip(name) != nullptr; }
    bool picture(const std::string& name) { return GameConst::roleassetsManager->findTexture(name).has_value(); }
};

// Turns a table's comma list into ids, in order and with duplicates kept. Blank entries and 0 mean
// no id: "101, 0,,205" gives 101 and 205, and a list of just 0 gives nothing to check.
std::vector<std::string> ids(const std::string& list) {
    std::vector<std::string> out;
    for (const auto& s : orl::text::split(list, ","))
        if (!orl::text::trim(s).empty() && orl::text::trim(s) != "0") out.push_back(orl::text::trim(s));
    return out;
}
}  // namespace

TEST_F(BakedAssets, StartUpBringsInEveryTableFolderAndPack) {
    // Fatal, because the lines below dereference slots that a stopped or failed load may have left
    // empty.
    ASSERT_TRUE(loader->initOver()) << "failed: " << loader->failed();
    EXPECT_EQ(root.failed, 0);
    const std::pair<const char*, XmlSlot*> tables[] = {
        {"gonggao", &GameConst::gonggaoXml},   {"activity", &GameConst::activityXml},
        {"role_bai", &GameConst::role100Xml},  {"role_lv", &GameConst::role200Xml},
        {"role_lan", &GameConst::role300Xml},  {"role_zi", &GameConst::role400Xml},
        {"role_jin", &GameConst::role500Xml},  {"skill", &GameConst::skillXml},
        {"allgoods", &GameConst::goodsXml},    {"zhanlixianzhi", &GameConst::guankazhanliXml},
        {"juqing", &GameConst::juqingXml},     {"tasks", &GameConst::tasksXml},
        {"mapnames", &GameConst::mapNamesXml}, {"randomname", &GameConst::randomNameXml}};
    for (const auto& [name, slot] : tables) EXPECT_TRUE(*slot) << name;
    EXPECT_EQ(GameConst::gonggaoXml->root().name(), std::string("gonggaos"));
    EXPECT_EQ(GameConst::mapNameArr().size(), 140u);
    const std::pair<std::shared_ptr<orl::PackManager>*, const char*> packs[] = {
        {&GameConst::packassets, "juese"},
        {&GameConst::mainpackassets, "walkinghit"},
        {&GameConst::zhaomupackassets, "zhaomu"},
        {&GameConst::schoolpackassets, "school"},
        {&GameConst::hechengpackassets, "hecheng"},
        {&GameConst::battlepackassets, "battlestart"},
        {&GameConst::battlestartpackassets, "battlestarted"}};
    // The manager is tested before it is asked for its pack, so a manager that was never made
    // fails under its pack's name instead of crashing the run.
    for (const auto& [manager, name] : packs) EXPECT_TRUE(*manager && (*manager)->hasPack(name)) << name;
    EXPECT_TRUE(picture("bg_dusk"));  // the second folder
    EXPECT_EQ(orl::log::problemCount(), 0) << "duplicate or missing names were logged";
    loader->starGame();  // a new player goes on at once
    // Exactly one: a start made by the loading itself would add to the call above and give 2.
    EXPECT_EQ(root.started, 1);
}

TEST_F(BakedAssets, EveryIdATableNamesHasItsRowPictureAndClip) {
    ASSERT_TRUE(loader->initOver());
    // The ids of all tables are gathered before any reference is checked, because a role may name
    // a partner whose row stands in a later table.
    std::set<std::string> roles, skills, goods;
    for (const auto* slot : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                             &GameConst::role400Xml, &GameConst::role500Xml})
        for (orl::XmlNode r : (*slot)->root().children("role")) roles.insert(r.child("roleid").text().as_string());
    for (orl::XmlNode s : GameConst::skillXml->root().children("skill"))
        skills.insert(s.child("id").text().as_string());
    for (orl::XmlNode g : GameConst::goodsXml->root().children("goods"))
        goods.insert(g.child("goodsid").text().as_string());
    // Guards the loops below, which would pass without checking anything if the role tables were
    // empty.
    ASSERT_GT(roles.size(), 90u);

    for (const auto* slot : {&GameConst::role100Xml, &GameConst::role200Xml, &GameConst::role300Xml,
                             &GameConst::role400Xml, &GameConst::role500Xml}) {
        for (orl::XmlNode r : (*slot)->root().children("role")) {
            const std::string id = r.child("roleid").text().as_string();
            // Clips are named after the role id, so role 401 needs mc_juese_401.
            EXPECT_TRUE(clip("mc_juese_" + id)) << "template " << id;
            // A role's own skill is one required id and is looked up as it stands. It does not go
            // through ids(), so an empty cell is not passed over here as it is in the two bond
            // lists.
            EXPECT_TRUE(skills.count(r.child("skillid").text().as_string())) << "skill of " << id;
            for (const auto& bond : ids(r.child("yuanskillid").text().as_string()))
                EXPECT_TRUE(skills.count(bond)) << "bond skill of " << id;
            for (const auto& partner : ids(r.child("yuanid").text().as_string()))
                EXPECT_TRUE(roles.count(partner)) << "bond partner of " << id;
        }
    }
    for (const auto& g : goods) EXPECT_TRUE(picture(g)) << "picture of goods " << g;

    // Map files are numbered without gaps from 1 to 126. The name table is longer, with 140
    // entries, so a map name alone does not promise a file. The assertion is fatal because the
    // document is used right after it.
    for (int m = 1; m <= 126; ++m) {
        auto doc = orl::XmlDocument::load((assets() / ("xml/map/map" + std::to_string(m) + ".xml")).string());
        ASSERT_TRUE(doc) << "map " << m;
        // Ordinary units and bosses go into one list, since both need a role row and a clip.
        auto units = ids(doc->root().child("monids").text().as_string());
        for (const auto& b : ids(doc->root().child("bossid").text().as_string())) units.push_back(b);
        for (const auto& u : units) {
            EXPECT_TRUE(roles.count(u)) << "map " << m << " unit " << u;
            EXPECT_TRUE(clip("mc_juese_" + u)) << "map " << m << " unit " << u;
        }
        for (const auto& g : ids(doc->root().child("goodsgive").text().as_string()))
            EXPECT_TRUE(goods.count(g)) << "map " << m << " goods " << g;
    }
    for (orl::XmlNode j : GameConst::juqingXml->root().children("juqing")) {
        // Story units need only a clip. Unlike the units of a map they are not looked up among the
        // role rows.
        for (const auto& u : ids(j.child("battleid").text().as_string())) EXPECT_TRUE(clip("mc_juese_" + u)) << u;
        for (const auto& g : ids(j.child("goodsgive").text().as_string())) EXPECT_TRUE(goods.count(g)) << g;
    }
    for (orl::XmlNode t : GameConst::tasksXml->root().children("task"))
        for (const char* f : {"taskgood1", "taskgood2"})
            for (const auto& g : ids(t.child(f).text().as_string())) EXPECT_TRUE(goods.count(g)) << "task " << g;
    // Each price is itself a comma list, so one event can name goods in several prices and several
    // in each.
    for (orl::XmlNode a : GameConst::activityXml->root().children("act"))
        for (orl::XmlNode p : a.child("prices").children("price"))
            for (const auto& g : ids(p.text().as_string())) EXPECT_TRUE(goods.count(g)) << "event " << g;

    for (const char* name : kKitTextures) EXPECT_TRUE(picture(name)) << "kit texture " << name;
    // The opening picture and the sounds are looked for as files on disk, whereas the kit textures
    // above must be known to the texture manager under their names.
    EXPECT_TRUE(fs::exists(assets() / "initbg1.jpg"));
    for (const char* s : kSounds) EXPECT_TRUE(fs::exists(assets() / "music" / (std::string(s) + ".mp3"))) << s;
}

// Both faces: the body font and the lettering of titles, team names and headings.
class ShippedText : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedText, TheFontDrawsEveryCharacter) {
    // This test does not use the loader's fixture, so it registers the baked fonts itself before
    // choosing a face.
    ASSERT_TRUE(orl::fonts::registerFolder(assets() / "fonts"));
    const auto face = orl::fonts::choose(GetParam(), false);
    ASSERT_TRUE(face);
    // Texts of the tables, and the texts the code carries itself: the game's, and the
    // server's (server names, seeded teams, mail), which the game shows as they come.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& e : fs::recursive_directory_iterator(assets() / "xml"))
        if (e.path().extension() == ".xml") texts.emplace_back(e.path().filename().string(), readAll(e.path()));
    // Matches a double-quoted literal on one line. A backslash takes the next character with it,
    // so "a\"b" is one match and does not end at the inner quote. Escapes are not decoded: \n is
    // checked as a backslash and an n.
    const std::regex literal(R"("(?:[^"\\\n]|\\.)*")");
    // The parent of the content folder is the root of the source tree, so the test needs the
    // sources beside it and not only the build.
    const fs::path tree = fs::path(ORL_CONTENT_DIR).parent_path();
    for (const char* folder : {"src/game", "src/server"})
        for (const auto& e : fs::recursive_directory_iterator(tree / folder)) {
            // The recursive walk yields folders too, and those have no text to read.
            if (!e.is_regular_file()) continue;
            // The text needs a name of its own: the regex iterators point into it and would dangle
            // over a temporary.
            const std::string source = readAll(e.path());
            for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it)
                texts.emplace_back(e.path().filename().string(), it->str());
        }
    // Maps each missing character to the first file where it was met, so a character used in a
    // hundred texts is reported once.
    std::map<char32_t, std::string> missing;
    for (const auto& [where, text] : texts) {
        for (char32_t ch : orl::text::decodeUtf8(text)) {
            // Control characters such as tabs and line breaks take no glyph, and a character
            // already known to be missing need not be asked for again.
            if (ch < 0x20 || missing.count(ch)) continue;
            bool found = false;
            // Only the found flag matters; the returned width is dropped.
            orl::fonts::advance(face, ch, 24, found);
            if (!found) missing[ch] = where;
        }
    }
    for (const auto& [ch, where] : missing)
        ADD_FAILURE() << GetParam() << " font has no glyph for " << orl::text::encodeUtf8(std::u32string(1, ch))
                      << " (U+" << std::hex << static_cast<unsigned>(ch) << ") in " << where;
}

// Each name is passed to fonts::choose in a run of its own, so a character missing from both faces
// fails twice, once under each name.
INSTANTIATE_TEST_SUITE_P(Faces, ShippedText, ::testing::Values("main", "title"));
