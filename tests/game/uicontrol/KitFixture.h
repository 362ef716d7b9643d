/*
 * Builds a fresh set of game globals around each test and gives the test hands to touch the screen
 * with. SetUp fills the GameConst slots that widgets look things up in, so a widget may be added
 * only after it has run. Tests then add widgets to stage.root(), move time with loop, touch with
 * press, release and tap, and read FakeMain's call list. A fixture derived from this one has to
 * call SetUp and TearDown here from its own.
 */
#pragma once
// A stage, a loop, a texture manager holding a plain picture for every name the
// kit asks for, the player model, preferences in memory and a stand-in game root.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MemoryPrefs.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/StandInRoot.h"
#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "platform/io/Store.h"
#include "platform/packs/TextureManager.h"

namespace orl::game::test {

// Records what the kit asks of the game root.
class FakeMain : public StandInRoot {
public:
    // Method names in the order the calls came, without arguments: LoadingBattleAssets(1) and
    // LoadingBattleAssets(2) leave equal entries.
    std::vector<std::string> calls;

    void showSocketWait() override { calls.emplace_back("showSocketWait"); }
    void stopSocketWait() override { calls.emplace_back("stopSocketWait"); }
    // The goods-received notice: recorded, and handed to goodsGet when a test sets it.
    std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)> goodsGet;
    void showGoodsGet(const std::vector<std::string>& ids, const std::vector<std::string>& counts) override {
        // Recorded before the hook runs, so calls that the hook sets off come later in the list.
        calls.emplace_back("showGoodsGet");
        if (goodsGet) goodsGet(ids, counts);
    }
    void reStart() override { calls.emplace_back("reStart"); }
    void closeBottomBtn() override { calls.emplace_back("closeBottomBtn"); }
    void showBottomBtn() override { calls.emplace_back("showBottomBtn"); }
    void initAssets() override { calls.emplace_back("initAssets"); }
    void LoadingPartnerAssets() override { calls.emplace_back("LoadingPartnerAssets"); }
    void LoadingZhaomuAssets() override { calls.emplace_back("LoadingZhaomuAssets"); }
    void LoadingBaozangAssets() override { calls.emplace_back("LoadingBaozangAssets"); }
    void LoadingBattleAssets(int) override { calls.emplace_back("LoadingBattleAssets"); }
    void LoadingQianghuaAssets(const std::string&, bool, int) override { calls.emplace_back("LoadingQianghuaAssets"); }
    void LoadingZhuanshengAssets() override { calls.emplace_back("LoadingZhuanshengAssets"); }
    void addBg() override { calls.emplace_back("addBg"); }
};

// Member order matters: loop is built from clock, and destruction runs backwards, so prefs and
// data go before stage, and stage goes before loop and clock.
struct KitFixture : ::testing::Test {
    VirtualClock clock;
    Loop loop{clock};
    FixedCalendar calendar{1'800'000'000};
    Stage stage;
    // Owned by the stage's root; set in SetUp and good for as long as the stage keeps the node.
    FakeMain* main = nullptr;
    std::unique_ptr<SocketData> data;
    std::unique_ptr<RoleDataer> prefs;
    std::filesystem::path dir;

    // A plain picture of the given size under a name of the shared manager.
    void picture(const std::string& name, int w, int h) {
        // Four bytes per pixel, all 0xFF; a 90 by 60 picture takes 21600 bytes. The cast comes
        // first so that the product is worked out in size_t and not in int.
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0xFF);
        GameConst::roleassetsManager->addTexture(
            name, TextureRegion::whole(std::make_shared<Texture>(w, h, std::move(px), name)));
    }

    void SetUp() override {
        // The test's name is part of the path, so tests of different names running in separate
        // processes do not delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("orl-kit-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // Has to come before the first picture call, which adds to this manager.
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        for (const char* n : {"btnbg",      "lingxingbtnup", "lingxingbtndown",
                              "fangbtnup",  "easybtn",       "zhengfangbtn",
                              "easybtnup",  "closebtn",      "topbg",
                              "topbg1",     "shopdown",      "VIP",
                              "coin",       "diamond",       "m1",
                              "1613",       "1601",          "1627",
                              "power",      "allnum",        "yaosaidi",
                              "bardi",      "baidi",         "popwinbg",
                              "allblackbg", "toumingdi",     "inputbg",
                              "liaotianbg"})
            picture(n, 90, 60);
        for (const char* n : {"yaosaiup", "yaosaidown", "gonghuiup", "gonghuidown", "maoxianup", "maoxiandown",
                              "jingjiup", "jingjidown", "zhaomuup", "zhaomudown"})
            picture(n, 61, 63);
        // ButtonsTest counts on the width of 30: with an overlap of 5, the fourth digit starts at
        // 1 + 3 × 25 = 76 and ends at 106.
        for (int d = 0; d <= 9; ++d) picture(std::to_string(d), 30, 40);
        picture("infobgs", 205, 38);

        // The first child of the root, so a test that counts the root's children has to include
        // it.
        main = &stage.root().add<FakeMain>();
        GameConst::mainwin = Handle<MainWin>(main->life(), main);
        data = std::make_unique<SocketData>();
        // GameConst gets a handle only; the object belongs to data, and the same split holds for
        // prefs below.
        GameConst::socketData = data->handle<SocketData>();
        prefs =
            std::make_unique<RoleDataer>(std::make_shared<MemoryPrefs>(),
                                         SecretStore::open(dir, "orlendia-test", SecretBackend::File), calendar, [] {});
        GameConst::roledater = prefs->handle<RoleDataer>();
    }

    void TearDown() override {
        GameConst::roleassetsManager.reset();
        GameConst::mainwin.reset();
        std::error_code ec;
        // The error_code form does not throw on file-system errors, so a directory that cannot be
        // removed does not fail the test.
        std::filesystem::remove_all(dir, ec);
    }

    void press(Node& n, int id = 1) {
        // Aims at the middle of the node's bounds: a 90 by 60 node at the origin is touched at
        // (45, 30).
        const Rect b = n.boundsIn(nullptr);
        stage.touch(TouchEvent::Phase::Began, id, {b.x + b.w / 2, b.y + b.h / 2});
    }
    void release(Point at = {1, 1}, int id = 1) { stage.touch(TouchEvent::Phase::Ended, id, at); }
    void tap(Node& n) {
        press(n);
        loop.step();
        // Measured again, because the step in between lets a held button shrink. After the release
        // the node is not touched any more, since its click may have freed it.
        const Rect b = n.boundsIn(nullptr);
        release({b.x + b.w / 2, b.y + b.h / 2});
        loop.step();
    }
};

}  // namespace orl::game::test
