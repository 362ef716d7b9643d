// Journeys of the partner screens: the roster with its filters, orders, scroll,
// deploys and experience items; the formation; strengthening, break-through and
// inheritance; dismissal; and the refusals that must leave the model as the
// server keeps it.

#include "PartnerFixture.h"
#include "platform/core/Log.h"
#include "screens/partners/BsicRoleShow.h"
#include "screens/partners/partner/AllXiuxiPartnerShow.h"
#include "screens/partners/partner/ChuzhanPartner.h"
#include "screens/partners/partner/ExpGoods.h"
#include "screens/partners/partner/ExpGoodsUseWin.h"
#include "screens/partners/partner/JieguWin.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "screens/partners/partner/ParternViewer.h"
#include "screens/partners/partner/PartnerGrid.h"
#include "screens/partners/partner/PartnerPanel.h"
#include "screens/partners/partner/PartnerPanels.h"
#include "screens/partners/partner/SmallPartner.h"
#include "screens/partners/partner/XiuxiPartner.h"
#include "screens/partners/quanghuatupo/ChooseRole.h"
#include "screens/partners/quanghuatupo/QiangTuMainWin.h"
#include "screens/partners/zhuansheng/ZhuanshengPartnerDi.h"
#include "screens/partners/zhuansheng/ZhuanshengRoleChooseDialog.h"
#include "screens/partners/zhuansheng/ZhuanshengWin.h"
#include "server/core/Faults.h"
#include "server/features/Growth.h"
#include "uicontrol/JieguSureWin.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/UIButton.h"

namespace orl::game::test {

namespace {
// The hundreds digit is the tier, so 424 is the only purple one (424 / 100 = 4) among the eight
// and the rest are white.
constexpr std::array kTemplates = {101, 102, 103, 104, 105, 106, 107, 424};

// Adds the server's view of partners and wallet to the fixture, so that a test can hold the model
// against the database after each action.
struct PartnerJourney : PartnerFixture {
    // Waits until the panel is built, since its rows depend on it. The check is a non-fatal one
    // because a function that returns a value cannot use the fatal kind.
    PartnerPanels& openRoster() {
        auto& roster = stage.root().add<PartnerPanels>();
        EXPECT_TRUE(until([&] { return roster.built(); }));
        return roster;
    }
    // Deployed ids in slot order, joined by commas as in the model's battle string, so the two
    // compare directly. Empty when nobody is deployed.
    std::string serverOrder() {
        std::string out;
        for (const auto& r : world.db().query("SELECT id FROM partner WHERE slot >= 0 ORDER BY slot"))
            out += (out.empty() ? "" : ",") + std::to_string(r.i(0));
        return out;
    }
    std::int64_t level(const std::string& id) {
        return world.db().one("SELECT level FROM partner WHERE id = ?", {std::stoll(id)})->i(0);
    }
    // A partner without a growth row counts as 0. The column name is pasted into the query because
    // a placeholder can bind only values, so pass fixed names.
    std::int64_t growthOf(const std::string& id, const char* column) {
        auto r = world.db().one(std::string("SELECT ") + column + " FROM partner_growth WHERE partner_id = ?",
                                {std::stoll(id)});
        return r ? r->i(0) : 0;
    }
    void expectWalletAgrees() {
        EXPECT_EQ(data->getPlayerGold(), serverGold());
        EXPECT_EQ(data->getPlayerZuanshi(), serverDiamonds());
    }
    // Only taps the button; the caller still has to wait with settled for the answer.
    void confirmDialog() {
        auto* ok = find<MyButton>("JieguSureWin.confirm");
        ASSERT_NE(ok, nullptr);
        tap(*ok);
    }
};
}  // namespace

// One long pass over a single roster. The steps build on each other: filter and order must be back
// at 0 before the scrolling and deploying, which count on all 70 partners with the deployed one on
// top.
TEST_F(PartnerJourney, ARosterOfSeventyFiltersSortsScrollsDeploysAndLevels) {
    world.db().run("UPDATE role SET max_map = 4");  // four may be deployed
    // 69 more beside the created partner make 70, with levels running from 1 to 40 and starting
    // over.
    for (int k = 0; k < 69; ++k) add(kTemplates[static_cast<std::size_t>(k) % kTemplates.size()], 1 + k % 40);
    give(1217, 1);
    auto& roster = openRoster();
    ASSERT_EQ(roster.idList().size(), 70u);
    // Only six rows exist for seventy partners; the list reuses a small window of them while it
    // scrolls.
    EXPECT_EQ(roster.rows().size(), 6u);
    EXPECT_EQ(roster.idList().front(), first);  // deployed first

    // Purple only: the created partner and every eighth.
    tap(roster.filterButton(4));
    // k = 7, 15 and so on to 63 gives eight of template 424, and the created partner makes nine.
    EXPECT_EQ(roster.idList().size(), 9u);
    for (const auto& id : roster.idList()) EXPECT_EQ(data->getPartnerBasic(id) / 100, 4);
    tap(roster.filterButton(0));
    // By power, highest first.
    tap(roster.orderButton(2));
    ASSERT_EQ(roster.nowSort(), 2);
    // Compares neighbours and allows equal power, since many of these partners share a template.
    for (std::size_t k = 1; k < roster.idList().size(); ++k)
        EXPECT_GE(data->getPartnerZhanli(roster.idList()[k - 1]), data->getPartnerZhanli(roster.idList()[k]));
    tap(roster.orderButton(0));

    // Down to the last row and back up, six rows at most all the way.
    for (int k = 0; k < 80 && roster.nowEnd() < 70; ++k) drag(roster.listWindow(), 0, -170, 4);
    // Pulls once more past the end, to show that the offset stops at its lowest value instead of
    // following the finger.
    drag(roster.listWindow(), 0, -400, 4);
    EXPECT_EQ(roster.nowEnd(), 70);
    EXPECT_EQ(roster.offset(), PartnerPanels::kLowest);
    EXPECT_EQ(roster.rows().back()->partnerId(), roster.idList().back());
    EXPECT_LE(roster.rows().size(), 6u);
    for (int k = 0; k < 80 && roster.nowStart() > 0; ++k) drag(roster.listWindow(), 0, 170, 4);
    drag(roster.listWindow(), 0, 400, 4);
    EXPECT_EQ(roster.nowStart(), 0);
    EXPECT_EQ(roster.offset(), 0);

    // Deploy until the cap; then the notice, and nothing sent.
    for (int k = 0; k < 3; ++k) {
        // With k partners added to the one already deployed, rows 0 to k are taken, so row k + 1
        // is the next one at rest.
        PartnerPanel* row = roster.rows()[static_cast<std::size_t>(k) + 1];
        ASSERT_TRUE(row->deployButton()->visible);
        tap(row->deployButton()->button());
        ASSERT_TRUE(settled());
    }
    EXPECT_EQ(column("SELECT COUNT(*) FROM partner WHERE slot >= 0"), 4);
    EXPECT_EQ(data->getBattlePartneridString(), serverOrder());
    // The cap of four is now reached by the created partner and three more, so the fifth row holds
    // the first partner that must be turned away.
    drag(roster.listWindow(), 0, -170, 4);  // the fifth row into view
    ASSERT_EQ(roster.offset(), -170);
    PartnerPanel* fifth = roster.rows()[4];
    ASSERT_TRUE(fifth->deployButton()->visible);
    tap(fifth->deployButton()->button());
    ASSERT_FALSE(main->notices.empty());
    EXPECT_EQ(main->notices.back(), "上阵人数已满");
    // Checked straight after the tap, without settled: a request sent by mistake would still be
    // pending here.
    EXPECT_TRUE(facade->sendOver());
    EXPECT_EQ(column("SELECT COUNT(*) FROM partner WHERE slot >= 0"), 4);

    // An experience item from the details.
    const std::string id = roster.rows()[1]->partnerId();
    // The level is read from the server before the item is used, because the gain is only tested
    // as a rise and not as a fixed number.
    const std::int64_t before = level(id);
    tap(roster.rows()[1]->portrait());
    ParternViewer* viewer = roster.viewer();
    ASSERT_NE(viewer, nullptr);
    tap(viewer->expButton());
    ExpGoodsUseWin* items = viewer->expWin();
    ASSERT_NE(items, nullptr);
    // There is nothing to use until a tile is picked, so the button starts hidden and the tap on
    // the tile brings it out.
    EXPECT_FALSE(items->useButton().visible);
    tap(items->tile(7));
    EXPECT_TRUE(items->useButton().visible);
    tap(items->useButton());
    ASSERT_TRUE(settled());
    EXPECT_EQ(bag(1217), 0);
    EXPECT_FALSE(items->useButton().visible);  // the last one is spent
    EXPECT_GT(level(id), before);
    EXPECT_EQ(data->getPartnerLv(id), level(id));
    tap(items->closeButton());
    // The row behind the viewer must follow as well, not only the model.
    EXPECT_EQ(viewer->row().levelText(), std::to_string(level(id)) + "/100");
}

// Three partners: the created one in the first slot, a white and a green one at rest, and room for
// four.
TEST_F(PartnerJourney, TheFormationDeploysThroughAnOpenSlotAndKeepsItsSavedOrder) {
    world.db().run("UPDATE role SET max_map = 4");
    const std::string a = add(101, 5), b = add(205, 6);
    auto& roster = openRoster();
    tap(roster.buzhenButton());
    auto* screen = find<NewBuzhen>("NewBuzhen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->countText(), "1/4");
    // An open slot sits among the others as an entry with the id "add"; a tap on it opens the
    // picker.
    ASSERT_EQ(screen->others().front()->myPartnerId(), "add");
    tap(*screen->others().front());
    auto* picker = find<AllXiuxiPartnerShow>("AllXiuxiPartnerShow");
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->grid().cells().size(), 2u);
    // Grouped by tier: green before white.
    EXPECT_EQ(picker->grid().cells()[0]->getPartnerid(), b);
    // Taps the first cell both times: the grid drops a partner once it is deployed, so the green
    // one goes first and the white one moves up into its place.
    for (int k = 0; k < 2; ++k) {
        tap(*picker->grid().cells()[0]);
        tap(picker->deployButton());
        ASSERT_TRUE(settled());
    }
    EXPECT_TRUE(picker->grid().cells().empty());
    tap(picker->closeButton());
    ASSERT_EQ(screen->deployed().size(), 3u);
    EXPECT_EQ(screen->nowBattleString(), first + "," + b + "," + a);

    // A tap never moves a partner; a drag to the left edge puts it first.
    tap(*screen->deployed()[2]);
    // Twelve more frames give a move that comes late the time to show before the order is read
    // again.
    for (int k = 0; k < 12; ++k) loop.step();
    EXPECT_EQ(screen->nowBattleString(), first + "," + b + "," + a);
    // The dragged partner is inserted and the others shift right: first, b, a becomes a, first, b.
    // A swap of the two ends would have given a, b, first.
    drag(*screen->deployed()[2], -215, 0, 2);
    EXPECT_EQ(screen->nowBattleString(), a + "," + first + "," + b);
    tap(screen->saveButton());
    ASSERT_TRUE(settled());
    // A saved formation closes its screen; the refused one in the last test stays open.
    EXPECT_EQ(find<NewBuzhen>("NewBuzhen"), nullptr);
    EXPECT_EQ(serverOrder(), a + "," + first + "," + b);

    // A new login reads the same order.
    login();
    // Empties the model's order first, so that the match below can only come from the server's
    // answer.
    data->updateChuzhan("");
    fetchRoster();
    EXPECT_EQ(data->getBattlePartneridString(), a + "," + first + "," + b);
}

// Follows one partner and one wallet through three paid steps. The diamonds go from 1000 to 998
// for the missing wood and to 978 for the inheritance, and the model is compared with the server
// after each step.
TEST_F(PartnerJourney, StrengtheningBreakThroughAndInheritanceKeepTheWalletInStep) {
    world.db().run("UPDATE role SET gold = 2000000, diamonds = 1000");
    world.db().run("UPDATE partner SET level = 31");
    give(server::growth::kWood, 100);
    give(server::growth::kFirstGem, 10);
    give(server::growth::kSoulRing, 2);
    give(server::growth::kMedal, 4);
    // Gold, levels and goods were changed behind the client's back, so wallet and roster are
    // fetched before the screen reads them.
    summaryFromServer();
    fetchRoster();
    // The true opens the screen on strengthening; the last test passes false and lands on the
    // break-through.
    auto& win = stage.root().add<QiangTuMainWin>(first, true, 0);
    ASSERT_TRUE(until([&] { return win.entryStep() == 0 && !win.needs().empty(); }));
    EXPECT_EQ(win.title(), "战力提升");
    EXPECT_EQ(win.gainLine(), "本次提升增加1%基础战力");
    EXPECT_EQ(win.actionPicture(), "lvup");
    tap(win.actionButton());
    ASSERT_TRUE(settled());
    EXPECT_EQ(growthOf(first, "equipment"), 1);
    // One strengthening costs 50 wood, so setting the bag to 45 below leaves it five short.
    EXPECT_EQ(bag(server::growth::kWood), 50);
    expectWalletAgrees();

    // Wood short by five: two diamonds pay for it, after a confirmation.
    give(server::growth::kWood, 45);
    // The new count is only on the server; picking the partner again makes the screen show it, and
    // the action turns into the one paid with diamonds.
    tap(*win.strip().front());
    ASSERT_TRUE(settled());
    EXPECT_EQ(win.actionPicture(), "zuanshilvup");
    EXPECT_EQ(win.diamondFigure(), "2");
    tap(win.actionButton());
    confirmDialog();
    ASSERT_TRUE(settled());
    EXPECT_EQ(growthOf(first, "equipment"), 2);
    EXPECT_EQ(bag(server::growth::kWood), 0);
    EXPECT_EQ(serverDiamonds(), 998);
    expectWalletAgrees();

    // Break through at level 31: thirty levels go.
    tap(win.toggleButton());
    EXPECT_EQ(win.title(), "命魂突破");
    EXPECT_EQ(win.actionPicture(), "tupo");
    tap(win.actionButton());
    ASSERT_TRUE(settled());
    EXPECT_EQ(growthOf(first, "breach"), 1);
    // The break-through takes thirty levels: 31 - 30 = 1.
    EXPECT_EQ(level(first), 1);
    EXPECT_EQ(win.levelShown(), "1");
    expectWalletAgrees();
    win.disPose();
    loop.step();

    // Inheritance: the heir's preview is what the roster then says.
    const std::string giver = add(305, 40), heir = add(101, 20);
    // Gives the giver its growth directly in the database: breach 2 is what the heir must hold at
    // the end.
    world.db().run("INSERT INTO partner_growth(partner_id, breach, equipment) VALUES (?, 2, 11)", {std::stoll(giver)});
    auto& z = stage.root().add<ZhuanshengWin>();
    // Opens the chooser, waits for its grid, picks the partner by id and confirms. A failed
    // assertion leaves only this lambda, so the check for giver and heir after both calls catches
    // a choice that did not come about.
    const auto choose = [&](MyButton& button, const std::string& id) {
        tap(button);
        auto* chooser = find<ZhuanshengRoleChooseDialog>("ZhuanshengRoleChooseDialog");
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(until([&] { return chooser->built(); }));
        for (SmallPartner* c : chooser->grid()->cells())
            if (c->getPartnerid() == id) tap(*c);
        tap(*chooser->confirmButton());
    };
    choose(z.chooseGiver(), giver);
    choose(z.chooseHeir(), heir);
    ASSERT_TRUE(z.giver() && z.heir());
    EXPECT_EQ(z.costText(), "20");
    // Kept as a copy before the action, because it is the promise that the server's result is
    // measured against.
    const std::string preview = z.heirCard().after(0);
    tap(z.inheritButton());
    ASSERT_TRUE(settled());
    EXPECT_FALSE(z.giver());  // spent: it cannot go twice
    // The screen marks the roster as out of date after an inheritance, so the next chooser asks
    // for it anew.
    EXPECT_TRUE(z.need2000());
    EXPECT_EQ(serverDiamonds(), 978);
    // Replaces the model's figures with the server's; without it the preview might only be
    // compared with the client's own sum.
    fetchRoster();
    EXPECT_EQ(std::to_string(data->getPartnerZhanli(heir)), preview);
    EXPECT_EQ(data->getPartnerTupoLv(heir), 2);
    expectWalletAgrees();
}

// The roster answer never comes, so the chooser stays unbuilt. The player must still be able to
// leave, which means the unfinished dialog may not lie over the back button.
TEST_F(PartnerJourney, AChooserWhoseListIsLostLeavesTheRebirthScreensBackInReach) {
    auto& z = stage.root().add<ZhuanshengWin>();
    ASSERT_TRUE(z.need2000());  // the first chooser asks the server for the roster
    // Set before the tap, so that the roster request is the one that gets lost.
    server->faults().add({server::Fault::Kind::Drop, 0});
    tap(z.chooseGiver());
    auto* chooser = find<ZhuanshengRoleChooseDialog>("ZhuanshengRoleChooseDialog");
    ASSERT_NE(chooser, nullptr);
    // The predicate never holds: this only runs the loop for one second, and the false it returns
    // is expected.
    until([] { return false; }, 1);
    ASSERT_FALSE(chooser->built());
    const Rect b = z.backButton().boundsIn(nullptr);
    // Asks the stage what a touch in the middle of the button would hit. A child of the button
    // counts as the button itself.
    Node* hit = stage.hitTest({b.x + b.w / 2, b.y + b.h / 2});
    EXPECT_TRUE(hit && z.backButton().contains(hit)) << "covered by " << (hit ? hit->name : std::string("nothing"));
}

TEST_F(PartnerJourney, AStrengthenScreenWhoseRosterIsLostDrawsNoFigureForNoPartner) {
    std::vector<std::string> missingClips;
    // Collects each log line that mentions a clip, which is how a figure drawn for no partner
    // would give itself away.
    log::setTap([&](log::Level, std::string_view text) {
        if (text.find("clip") != std::string_view::npos) missingClips.emplace_back(text);
    });
    server->faults().add({server::Fault::Kind::Drop, 0});  // the entry's roster
    auto& win = stage.root().add<QiangTuMainWin>(first, true, 0);
    until([] { return false; }, 1);
    tap(win.toggleButton());
    EXPECT_TRUE(settled());
    // The tap writes into a local vector, so it is removed before the test ends.
    log::setTap({});
    // The text after the check is evaluated only on failure, when the vector has at least one
    // entry.
    EXPECT_TRUE(missingClips.empty()) << missingClips.front();
}

// Each refusal is set up the same way: the screen reads a valid state, the database is changed
// underneath it, and the action then goes out on old knowledge.
TEST_F(PartnerJourney, DismissalAndTheRefusalsLeaveTheModelAsTheServerHasIt) {
    world.db().run("UPDATE role SET max_map = 4");
    const std::string white = add(101), purple = add(424), spare = add(102), other = add(103);
    auto& roster = openRoster();
    tap(roster.jieguButton());
    auto* jiegu = find<JieguWin>("JieguWin");
    ASSERT_NE(jiegu, nullptr);
    // Five partners exist, but the deployed one is not offered for dismissal.
    ASSERT_EQ(jiegu->cells().size(), 4u);
    // Has to return a reference, so an id that is not in the grid yields the first cell; the
    // checks after the taps show whether the right one was picked.
    const auto cell = [&](const std::string& id) -> XiuxiPartner& {
        for (XiuxiPartner* c : jiegu->cells())
            if (c->getPartnerid() == id) return *c;
        return *jiegu->cells().front();
    };
    tap(cell(white));
    tap(cell(purple));
    EXPECT_EQ(jiegu->getNowAdd(), 2);
    tap(jiegu->dismissButton().button());
    confirmDialog();  // a purple partner asks first
    ASSERT_TRUE(settled());
    EXPECT_EQ(main->notices.back(), "获得英雄石11个");
    EXPECT_EQ(bag(1601), 11);
    // The model answers 0 for a partner it no longer knows.
    EXPECT_EQ(data->getPartnerBasic(white), 0);
    EXPECT_EQ(column("SELECT COUNT(*) FROM partner"), 3);
    for (int k = 0; k < 12; ++k) loop.step();
    ASSERT_EQ(jiegu->cells().size(), 2u);

    // Refused: the server deployed the picked partner meanwhile. No gain is
    // announced, and the model and the grid follow the server.
    world.db().run("UPDATE partner SET slot = 1 WHERE id = ?", {std::stoll(spare)});
    // The count is kept because a refused dismissal must add no notice, neither a gain nor
    // anything else.
    const auto notices = main->notices.size();
    tap(cell(spare));
    tap(jiegu->dismissButton().button());
    ASSERT_TRUE(settled());
    EXPECT_EQ(main->notices.size(), notices);
    EXPECT_EQ(data->getPartnerBasic(spare), 102);
    // The server's slots start at 0 and the model's places at 1, so slot 1 reads as place 2.
    EXPECT_EQ(data->getPatenerplace(spare), 2);
    // The partner that turned out to be deployed leaves the grid too, so only the last resting one
    // remains.
    ASSERT_EQ(jiegu->cells().size(), 1u);
    EXPECT_EQ(jiegu->cells().front()->getPartnerid(), other);
    tap(jiegu->backButton().button());
    loop.step();

    // A refused break-through keeps its thirty levels.
    world.db().run("UPDATE partner SET level = 31 WHERE id = ?", {std::stoll(first)});
    world.db().run("UPDATE role SET gold = 500000");
    give(server::growth::kSoulRing, 1);
    give(server::growth::kMedal, 2);
    give(server::growth::kFirstGem, 5);
    fetchRoster();
    auto& win = stage.root().add<QiangTuMainWin>(first, false, 0);
    ASSERT_TRUE(until([&] { return win.entryStep() == 0 && !win.needs().empty(); }));
    ASSERT_EQ(win.actionPicture(), "tupo");
    // The screen still counts one soul ring and keeps its button active, so the request goes out
    // and the server has to turn it down.
    give(server::growth::kSoulRing, 0);  // gone behind the screen's back
    tap(win.actionButton());
    ASSERT_TRUE(settled());
    EXPECT_EQ(growthOf(first, "breach"), 0);
    // Had the client taken off the thirty levels ahead of the answer, the model would now differ
    // from the server.
    EXPECT_EQ(data->getPartnerLv(first), level(first));
    win.disPose();
    loop.step();

    // A refused formation: the model keeps the order the server keeps.
    fetchRoster();
    const std::string before = data->getBattlePartneridString();
    ASSERT_EQ(before, serverOrder());
    auto& again = openRoster();
    tap(again.buzhenButton());
    auto* screen = find<NewBuzhen>("NewBuzhen");
    ASSERT_NE(screen, nullptr);
    // The created partner and the one the server deployed during the refused dismissal.
    ASSERT_EQ(screen->deployed().size(), 2u);
    drag(*screen->deployed()[1], -115, 0, 2);
    // The new order exists on the screen only; this makes sure there is a change for the server to
    // refuse.
    ASSERT_NE(screen->nowBattleString(), before);
    world.db().run("UPDATE partner SET slot = -1 WHERE id = ?", {std::stoll(spare)});  // rested elsewhere
    tap(screen->saveButton());
    ASSERT_TRUE(settled());
    EXPECT_NE(find<NewBuzhen>("NewBuzhen"), nullptr);  // still open: nothing was saved
    // The dragged order never reached the model, which still holds the one read before the
    // formation was opened.
    EXPECT_EQ(data->getBattlePartneridString(), before);
}

}  // namespace orl::game::test
