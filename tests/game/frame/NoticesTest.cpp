#include <cmath>

#include "FrameFixture.h"
#include "foundation/date/Partener.h"
#include "frame/GoodsGetWin.h"
#include "frame/GoodsTxtShow.h"
#include "frame/SockeLoadingWin.h"
#include "frame/TishiBar.h"
#include "frame/TishiWin.h"
#include "platform/display/TextField.h"
#include "platform/io/Xml.h"

using namespace orl;
using namespace orl::game;
using namespace orl::game::test;

namespace {
struct Notices : FrameFixture {
    std::unique_ptr<SocketData> model = std::make_unique<SocketData>();
    void SetUp() override {
        FrameFixture::SetUp();
        GameConst::socketData = model->handle<SocketData>();
        // The use texts and amounts that the lines and credits are made of.
        GameConst::goodsXml = XmlDocument::load((dir / "assets/xml/goods/allgoods.xml").string());
    }
    void TearDown() override {
        GameConst::goodsXml.reset();
        FrameFixture::TearDown();
    }
    int count(const char* name) {
        int n = 0;
        Node& root = host->stage().root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (root.childAt(i)->name == name) ++n;
        return n;
    }
};
}  // namespace

TEST_F(Notices, PopupsStackAndEachClosesTwoSecondsAfterItsOwnOpening) {
    int closed = 0;
    host->stage().root().add<TishiWin>("第一", [&] { ++closed; });
    host->runFor(500);
    host->stage().root().add<TishiWin>("第二");
    EXPECT_EQ(count("TishiWin"), 2);
    host->runFor(1500 + 20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(count("TishiWin"), 1);
    host->runFor(500);
    EXPECT_EQ(count("TishiWin"), 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(Notices, TheBarShowsEachTextOnceAndANewOneReplacesTheRunningOne) {
    auto& bar = host->stage().root().add<TishiBar>();
    bar.showTishi("恭喜发财", false);
    EXPECT_TRUE(bar.visible);
    host->runFor(1000);
    EXPECT_DOUBLE_EQ(bar.part(2).x, TishiBar::kStartX - 20 * TishiBar::kStep);
    bar.showTishi("发财", false);  // part of a text shown before
    bar.showTishi("", false);
    EXPECT_EQ(bar.part(2).text(), "恭喜发财");
    bar.showTishi("玩家 阿明 抽到了 金色伙伴 多余", true);
    EXPECT_DOUBLE_EQ(bar.part(2).x, 920);
    EXPECT_EQ(bar.part(3).text(), "金色伙伴");
    EXPECT_DOUBLE_EQ(bar.part(3).x, 930 + 12 * 6);
    EXPECT_EQ(bar.record(), "恭喜发财,玩家 阿明 抽到了 金色伙伴 多余,");
    // 304 ticks of 50 ms carry the message to its end, and the bar hides.
    host->runFor(303 * TishiBar::kTickMs);
    EXPECT_TRUE(bar.visible);
    host->runFor(2 * TishiBar::kTickMs);
    EXPECT_FALSE(bar.visible);
}

TEST_F(Notices, GoodsReceivedCreditsDiamondsAndGoldAndShowsOneLineAnEntry) {
    int redraws = 0;
    const auto before = model->getPlayerZuanshi();
    auto& win = host->stage().root().add<GoodsGetWin>(std::vector<std::string>{"1605", "0", "500", "1629", "1101"},
                                                      std::vector<std::string>{"10", "300", "1", "1", "200"},
                                                      [&] { ++redraws; });
    ASSERT_EQ(win.lineCount(), 3);
    ASSERT_GT(Goods(1605).getGoodsGetNum(), 0);
    ASSERT_GT(Goods(1101).getGoodsGetNum(), 0);
    EXPECT_EQ(win.line(1).text(), "获得经验X300");
    EXPECT_EQ(model->getPlayerZuanshi(), before + 10 * Goods(1605).getGoodsGetNum());
    EXPECT_EQ(model->getPlayerGold(), 200 * Goods(1101).getGoodsGetNum());
    EXPECT_EQ(redraws, 2);
    host->runFor((3 + 8) * GoodsGetWin::kTickMs - 50);
    EXPECT_EQ(count("GoodsGetWin"), 1);
    host->runFor(100);
    EXPECT_EQ(count("GoodsGetWin"), 0);
}

TEST_F(Notices, GoodsReceivedReadsOnlyPairedEntriesAndNeverTakesGoldBelowZero) {
    ASSERT_GT(Goods(1606).getGoodsGetNum(), 0);
    model->setPlayerGold(100);
    auto& root = host->stage().root();
    // The shorter list bounds the entries; a count that is missing or "undefined" shows nothing.
    auto& win = root.add<GoodsGetWin>(std::vector<std::string>{"1606", "1605", "1101", "0"},
                                      std::vector<std::string>{"-500", "undefined", ""});
    ASSERT_EQ(win.lineCount(), 1);
    EXPECT_EQ(model->getPlayerGold(), 100);  // 100 − 500 × the use amount would go below 0
    EXPECT_EQ(model->getPlayerZuanshi(), 0);
    // No line at all: the notice still goes after eight ticks.
    root.add<GoodsGetWin>(std::vector<std::string>{}, std::vector<std::string>{});
    EXPECT_EQ(count("GoodsGetWin"), 2);
    host->runFor(8 * GoodsGetWin::kTickMs - 50);
    EXPECT_EQ(count("GoodsGetWin"), 2);
    host->runFor(100);
    EXPECT_EQ(count("GoodsGetWin"), 1);
}

TEST_F(Notices, AGoodsLinePopsInToItsSizeThenRisesAndFades) {
    auto& line = host->stage().root().add<GoodsTxtShow>("获得金币 X 400");
    line.restAt(360, 670);
    line.startShow();
    EXPECT_DOUBLE_EQ(line.scaleX, 4);
    host->step(GoodsTxtShow::kPopFrames);
    EXPECT_EQ(line.phase(), 1);
    EXPECT_DOUBLE_EQ(line.x + line.baseWidth() / 2, 360);
    host->step(GoodsTxtShow::kRiseFrames);
    EXPECT_TRUE(line.finished());
    EXPECT_DOUBLE_EQ(line.alpha, 0);
}

// A tick is 18 frames, in which a line rises only 27 px: without room made for it
// a new line would rest over the lower half of the one before.
TEST_F(Notices, GoodsLinesRestALineApartAndEachStillComesToRestInTheMiddle) {
    const std::vector<std::string> ids{"1605", "1606", "1101", "0", "1605", "1606"};
    const Handle<GoodsGetWin> notice =
        host->stage().root().add<GoodsGetWin>(ids, std::vector<std::string>(ids.size(), "5")).handle<GoodsGetWin>();
    ASSERT_EQ(notice.get()->lineCount(), 6);
    std::vector<int> restedAt(ids.size(), -1);
    for (int frame = 0; frame < 600 && notice.get(); ++frame) {
        host->step();
        const GoodsGetWin* win = notice.get();
        if (!win) break;
        for (int i = 0; i < win->lineCount(); ++i) {
            const GoodsTxtShow& line = win->line(i);
            if (line.phase() != 1 || line.finished()) continue;
            if (restedAt[static_cast<std::size_t>(i)] < 0) {
                restedAt[static_cast<std::size_t>(i)] = frame;
                EXPECT_DOUBLE_EQ(line.y + line.baseHeight() / 2, GoodsGetWin::kRestY) << "line " << i;
                EXPECT_DOUBLE_EQ(line.x + line.baseWidth() / 2, GoodsGetWin::kRestX) << "line " << i;
            }
            if (i == 0) continue;
            const GoodsTxtShow& above = win->line(i - 1);
            EXPECT_LE(above.y + above.baseHeight(), line.y + 1e-9)
                << "lines " << i - 1 << " and " << i << ", frame " << frame;
        }
    }
    // The lines still start a tick apart, and the notice goes at its time.
    for (std::size_t i = 1; i < restedAt.size(); ++i)
        EXPECT_EQ(restedAt[i] - restedAt[i - 1], std::lround(GoodsGetWin::kTickMs / Loop::kStepMs)) << i;
    EXPECT_EQ(notice.get(), nullptr);
}

TEST_F(Notices, TheWaitOverlayBlocksAtOnceShowsTheSpinnerAfterASecondAndGivesUp) {
    auto& wait = host->stage().root().add<SockeLoadingWin>();
    wait.show();
    EXPECT_TRUE(wait.blocking());
    EXPECT_TRUE(wait.contains(host->stage().hitTest({100, 100})));
    host->runFor(300);
    wait.show();  // a second send does not lengthen the delay
    host->runFor(720);
    EXPECT_TRUE(wait.spinnerShown());
    host->runFor(4000);
    EXPECT_EQ(wait.percentText(), "99%");
    EXPECT_TRUE(wait.blocking());
    host->runFor(5000);
    EXPECT_FALSE(wait.blocking());
    wait.show();
    wait.stop();
    EXPECT_FALSE(wait.blocking());
    host->runFor(2000);
    EXPECT_FALSE(wait.spinnerShown());
}
