// Soak journeys: the whole game goes round every feature panel and every dialog
// of the main screen, again and again, leaving each through its own close or
// back controls, and restarts its root now and then; and it idles a simulated
// day on the main screen. The live nodes, timers, listeners and textures (and
// over the day the heap) must come back to where they were: what grows from
// round to round is a leak.
//
// ORL_SOAK_ROUNDS, ORL_SOAK_RESTARTS and ORL_SOAK_HOURS choose a longer run;
// the restarts are spread evenly over the rounds.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "foundation/tools/Panels.h"
#include "frame/SockeLoadingWin.h"
#include "journeys/GameFixture.h"
#include "platform/core/LiveCounts.h"
#include "platform/core/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/packs/PackManager.h"
#include "platform/packs/TextureManager.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/expedition/mainpanel/WalkingMon.h"
#include "server/features/Seed.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count: under it the C library's heap figures stay empty.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orl::game::test {

namespace {

constexpr int kDefaultRounds = 2;
constexpr int kDefaultRestarts = 1;
constexpr int kDefaultHours = 1;
constexpr double kHourMs = 3'600'000;
constexpr int kServerSecondsPerHour = 3600;
// Long enough for a screen's requests to be answered and its entry motions to end.
constexpr double kSettleMs = 1500;
// Long enough for a level-up notice to wait, slide in, hold and slide away.
constexpr double kLevelUpNoticeMs = 15'000;
// Taps it may take to leave a screen through its own controls.
constexpr int kMostTapsOut = 6;
// A monster comes every three to four seconds and is struck within about six.
constexpr int kMostMonstersOnTheMap = 6;
// Where a touch beside the open map chooser lands: above the chat bubble.
constexpr double kBesideTheChooserY = 400;

int fromEnvironment(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env ? std::max(0, std::atoi(env)) : fallback;
}

// Bytes on the heap now, less what the in-process server's database holds: the
// world's tables are not the game's.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    const std::size_t all = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t all = mallinfo2().uordblks;
#endif
    const auto database = static_cast<std::size_t>(sqlite3_memory_used());
    return all > database ? all - database : 0;
}

// What the chat history keeps on the heap.
std::size_t chatHistoryBytes() {
    std::size_t bytes = GameConst::talkingArr.capacity() * sizeof(TalkingInfoData);
    for (const auto& line : GameConst::talkingArr)
        bytes += line.user.capacity() + line.Content.capacity() + line.FromUserName.capacity();
    return bytes;
}

void touchTargets(Node& node, std::vector<Node*>& out) {
    if (!node.visible || !node.touchable || node.disposed()) return;
    if (!node.touch().empty()) {
        const Rect b = node.boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight});
        if (!b.empty()) out.push_back(&node);
    }
    for (int i = 0; i < node.numChildren(); ++i)
        if (Node* child = node.childAt(i)) touchTargets(*child, out);
}

// A screen's own way out: its close, back or cancel control, a notice that a tap
// dismisses, or the chat window's fold-away bubble.
bool namedAsWayOut(const Node& node) {
    static const std::regex pattern(
        "(^|\\.)(close|back|cancel|fanhui|guanbi|quxiao)|close(btn|image)?$|^(TishiWin|GoodsGetWin|LixianShow|qipao3)$",
        std::regex::icase);
    return std::regex_search(node.name, pattern);
}

bool looksLikeWayOut(const Node& node) {
    const Node* up = &node;
    for (int level = 0; up && level < 3; ++level, up = up->parent())
        if (namedAsWayOut(*up)) return true;
    return false;
}

// The nodes of a tree, and the walking monsters among them (each listens to the frames).
struct SceneCount {
    std::int64_t nodes = 0, monsters = 0;
};
void countScene(const Node& node, SceneCount& c) {
    ++c.nodes;
    if (dynamic_cast<const WalkingMon*>(&node)) ++c.monsters;
    for (int i = 0; i < node.numChildren(); ++i)
        if (const Node* child = node.childAt(i)) countScene(*child, c);
}

struct Soak : GameFixture {
    // The live counts less the main screen's living scene: the heroes and
    // monsters walking the map and the bullet comments come and go as they
    // play, in numbers the scene bounds; everything else must come back.
    LiveCounts counts() {
        LiveCounts c = LiveCounts::now();
        SceneCount scene;
        for (const char* name : {"WalkingPanel", "danmuWin"})
            if (Node* n = driver.find(name)) countScene(*n, scene);
        c.nodes -= scene.nodes;
        c.listeners -= scene.monsters;
        // The scene itself stays within what it plays: a monster goes when it has been struck.
        EXPECT_LE(scene.monsters, kMostMonstersOnTheMap) << "the walking scene keeps its monsters";
        return c;
    }

    // The shared pictures and packs go with the game, as with a process's end.
    void TearDown() override {
        GameFixture::TearDown();
        GameConst::roleassetsManager.reset();
        for (auto* m : {&GameConst::packassets, &GameConst::mainpackassets, &GameConst::battlepackassets,
                        &GameConst::battlestartpackassets, &GameConst::zhaomupackassets, &GameConst::schoolpackassets,
                        &GameConst::hechengpackassets})
            m->reset();
    }

    MainPanel* mainPanel() { return main ? dynamic_cast<MainPanel*>(main->panel()) : nullptr; }

    bool reachable(Node& node) {
        const Rect b = node.boundsIn(nullptr).intersected({0, 0, Stage::kWidth, Stage::kHeight});
        Node* hit = host->stage().hitTest({b.x + b.w / 2, b.y + b.h / 2});
        return hit && node.contains(hit);
    }

    // The main screen with every button of its two corners in reach: nothing lies over it.
    bool atHome() {
        if (main->nowPanel() != Panels::MAIN || main->isLoading() || !mainPanel()) return false;
        for (const char* button : {"shopdown", "activ", "record", "packagebtn", "youxiang", "shezhi"}) {
            Node* b = driver.find(button);
            if (!b || !driver.shown(button) || !reachable(*b)) return false;
        }
        return true;
    }

    // Lets replies arrive and motions end, with no request left waiting.
    void settle() {
        until([] { return false; }, kSettleMs);
        const bool calm = until(
            [&] { return !main->isLoading() && !(main->socketWait() && main->socketWait()->blocking()); }, 60'000);
        EXPECT_TRUE(calm) << "still waiting: " << driver.describeScreen(400);
        host->step(2);  // released nodes go at the end of a frame
    }

    // A close or back control of this screen that a touch would reach now.
    Node* wayOutIn(Node& screen) {
        std::vector<Node*> targets;
        touchTargets(screen, targets);
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if (looksLikeWayOut(**it) && reachable(**it)) return *it;
        return nullptr;
    }

    // Leaves whatever is open through its own close and back controls, the
    // frontmost first; a full-screen panel with none is left by the bottom
    // bar's expedition button, as a player does. Returns what it tapped.
    std::string leaveToMainScreen(const std::string& what) {
        std::string tapped;
        for (int i = 0; i < kMostTapsOut && !atHome(); ++i) {
            Node* way = wayOutIn(host->stage().root());
            if (!way)
                if (Node* bar = driver.find("bottom.expedition");
                    bar && driver.shown("bottom.expedition") && reachable(*bar))
                    way = bar;
            if (!way) break;
            tapped += (tapped.empty() ? "" : ", ") + way->name;
            driver.wait(MyButton::kRearmMs + Loop::kStepMs);
            host->tap(HeadlessHost::centreOf(*way));
            settle();
        }
        EXPECT_TRUE(atHome()) << what << ": no way back to the main screen after " << tapped
                              << "; on screen: " << driver.describeScreen(60);
        return tapped;
    }

    void enterMainScreen() {
        enter();
        ASSERT_TRUE(until([&] { return main->nowPanel() == Panels::MAIN && mainPanel() && !main->isLoading(); }))
            << driver.describeScreen();
        settle();
        // The offline gains and the announcement come over the first main screen.
        note("the first main screen", leaveToMainScreen("the first main screen"));
    }

    // Every feature panel, opened as its button opens it, and left by its own controls.
    void everyPanel() {
        const std::string partner = text::split(model().getBattlePartneridString(), ",").front();
        const std::vector<std::pair<const char*, std::function<void()>>> panels = {
            {"partners", [&] { main->LoadingPartnerAssets(); }},
            {"recruit", [&] { main->LoadingZhaomuAssets(); }},
            {"mode hub", [&] { main->LoadingBaozangAssets(); }},
            {"events", [&] { main->LoadingHuodongAssets(); }},
            {"arena", [&] { main->LoadingJingjiAssets(); }},
            {"farm", [&] { main->LoadingNongchangAssets(); }},
            {"shop", [&] { main->LoadingShopAssets(); }},
            {"dragon valley", [&] { main->LoadingHeilongAssets(); }},
            {"trial tower", [&] { main->LoadingShilianAssets(); }},
            {"school", [&] { main->LoadingXunbaoAssets(); }},
            {"team gear", [&] { main->LoadingTuanduiAssets(); }},
            {"gem workshop", [&] { main->LoadingBaoshiAssets(); }},
            {"ladder", [&] { main->LoadingTiantiAssets(); }},
            {"growth", [&] { main->LoadingQianghuaAssets(partner, true, 0); }},
            {"handbook", [&] { main->LoadingTujianAssets(); }},
            {"supreme ladder", [&] { main->LoadingZhizunAssets(); }},
            {"guild", [&] { main->LoadingGonghuiAssets(); }},
            {"guild beasts", [&] { main->LoadingShenshouAssets(); }},
            {"guild shop", [&] { main->LoadingGonghuishopAssets(); }},
            {"exchange", [&] { main->LoadingDuihuanAssets(); }},
            {"rebirth", [&] { main->LoadingZhuanshengAssets(); }},
        };
        for (const auto& [what, open] : panels) {
            SCOPED_TRACE(what);
            open();
            settle();
            EXPECT_NE(main->nowPanel(), Panels::MAIN) << what << " did not open";
            note(what, leaveToMainScreen(what));
            if (HasFailure()) return;
        }
    }

    // The main screen's dialogs, each opened by its button and closed by its own.
    void everyDialog() {
        struct Dialog {
            const char* button;
            const char* dialog;
            bool closedBesideIt = false;  // closed by a touch on the strip beside it, not by a control
        };
        const std::vector<Dialog> dialogs = {
            {"shopdown", "ChongzhiMain"},          {"record", "QiandaoWin"},
            {"youxiang", "YouxiangMain"},          {"shezhi", "ShezhiWin"},
            {"packagebtn", "PackagePanel"},        {"qipao1", "TalkingWin"},
            {"guankaButton", "GuankaPanel", true}, {"juqingbtn1", "JuqingNewWin"},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.button);
            if (!driver.shown(d.button)) continue;  // the map's stories the veteran has played have no button
            tapWhenShown(d.button);
            // A dialog that asks the server first builds its frame and its close
            // control when the reply is in.
            const bool built = until([&] {
                Node* dialog = driver.shown(d.dialog) ? driver.find(d.dialog) : nullptr;
                return dialog && (d.closedBesideIt || wayOutIn(*dialog));
            });
            EXPECT_TRUE(built) << d.dialog << " did not open with a way out: " << driver.describeScreen(60);
            settle();
            if (d.closedBesideIt) {
                host->tap({MainPanel::kChooserLeft / 2, kBesideTheChooserY});
                settle();
                EXPECT_FALSE(driver.shown(d.dialog)) << "a touch beside " << d.dialog << " left it open";
            }
            note(d.dialog, leaveToMainScreen(d.dialog));
            if (HasFailure()) return;
        }
    }

    void round() {
        trail.clear();
        everyPanel();
        if (!HasFailure()) everyDialog();
    }

    void note(const std::string& what, const std::string& way) {
        trail += fmt::format("  {}: {}\n", what, way);
        if (std::getenv("ORL_SOAK_TRACE"))
            std::printf("%s left by %s; %s\n", what.c_str(), way.c_str(), counts().describe().c_str());
    }

    std::string trail;  // what each screen was left by, in the last round
};

}  // namespace

TEST_F(Soak, RoundsThroughEveryScreenAndRestartsComeBackToTheFirstRoundsCounts) {
    const int rounds = std::max(2, fromEnvironment("ORL_SOAK_ROUNDS", kDefaultRounds));
    const int restarts = fromEnvironment("ORL_SOAK_RESTARTS", kDefaultRestarts);
    fonts::registerFolder(journey::buildDir() / "assets/fonts");
    // The veteran has every mode open, a guild and a full bag.
    server::seedWorld(world, kDevice);
    storeGuideStep(RoleDataer::kGuideOver);
    start();
    enterMainScreen();
    ASSERT_FALSE(HasFailure());
    const auto began = std::chrono::steady_clock::now();
    round();
    ASSERT_FALSE(HasFailure());
    std::printf("soak: the first round left its screens by\n%s", trail.c_str());
    const LiveCounts first = counts();
    std::printf("soak round 1: %s\n", first.describe().c_str());
    // Restart before rounds spread evenly after the first.
    const int every = restarts > 0 ? std::max(1, (rounds - 1) / restarts) : rounds;
    int restarted = 0;
    for (int r = 2; r <= rounds; ++r) {
        if (restarted < restarts && (r - 2) % every == 0) {
            ++restarted;
            main->reStart();
            enterMainScreen();
            ASSERT_FALSE(HasFailure()) << "restart " << restarted;
        }
        round();
        ASSERT_FALSE(HasFailure()) << "round " << r;
        const LiveCounts now = counts();
        std::printf("soak round %d%s: %s\n", r, restarted ? fmt::format(" ({} restarts)", restarted).c_str() : "",
                    now.describe().c_str());
        ASSERT_EQ(now, first) << "round " << r << ": " << now.describe() << " against " << first.describe();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak: %d rounds and %d restarts in %.0f s; live %s\n", rounds, restarted, seconds,
                first.describe().c_str());
}

}  // namespace orl::game::test

namespace orl::game::test {

TEST_F(Soak, ADayOnTheMainScreenStaysFlatBesideTheChatHistory) {
    const int hours = fromEnvironment("ORL_SOAK_HOURS", kDefaultHours);
    fonts::registerFolder(journey::buildDir() / "assets/fonts");
    // The seeded players' voices keep the world chat going all day.
    server::seedWorld(world, kDevice);
    storeGuideStep(RoleDataer::kGuideOver);
    start();
    enterMainScreen();
    ASSERT_FALSE(HasFailure());
    LiveCounts firstCounts;
    std::size_t firstHeap = 0, firstChat = 0, worst = 0;
    const std::int64_t firstGold = model().getPlayerGold();
    // The first hour warms the caches (the glyphs of the chat's words among them); the
    // hours after it are measured against its end.
    for (int h = 1; h <= hours + 1; ++h) {
        // An hour of game time; the server's clock keeps pace a second at a time,
        // as the income and the chat's voices go by it.
        for (int s = 0; s < kServerSecondsPerHour; ++s) {
            host->step(static_cast<int>(1000 / Loop::kStepMs));
            serverClock.advance(1000);
        }
        settle();
        // A partner that the income took up a level is announced for a few seconds;
        // an hour that ends just after one would count its notice.
        EXPECT_TRUE(until([&] { return !driver.find("PartnerLvupPanel"); }, kLevelUpNoticeMs))
            << "the level-up notice stays";
        host->step(2);
        const LiveCounts live = counts();
        const std::size_t heap = heapInUse(), chat = chatHistoryBytes();
        std::printf("soak hour %d: %s; heap %zu bytes; chat history %zu lines, %zu bytes\n", h, live.describe().c_str(),
                    heap, GameConst::talkingArr.size(), chat);
        if (h == 1) {
            firstCounts = live;
            firstHeap = heap;
            firstChat = chat;
            continue;
        }
        EXPECT_EQ(live, firstCounts) << "hour " << h << ": " << live.describe() << " against " << firstCounts.describe()
                                     << "; on screen: " << driver.describeScreen(80);
        const std::size_t grown = heap > firstHeap ? heap - firstHeap : 0;
        const std::size_t chatGrown = chat > firstChat ? chat - firstChat : 0;
        worst = std::max(worst, grown > chatGrown ? grown - chatGrown : 0);
    }
    // The idle income came in as the server's clock went on.
    EXPECT_GT(model().getPlayerGold(), firstGold);
    // Caches and the allocator's slack wobble a little; a leak grows hour after hour.
    constexpr std::size_t kSlackBytes = 512 * 1024;
    EXPECT_LE(worst, kSlackBytes) << "the heap grew beyond the chat history";
}

}  // namespace orl::game::test
