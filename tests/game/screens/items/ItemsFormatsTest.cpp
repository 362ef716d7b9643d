// The item screens' own rules that need no server: how costs, prices and the
// countdown are written, what an offer costs, and which templates the handbook's
// tabs hold.

#include <gtest/gtest.h>

#include "foundation/tools/GameConst.h"
#include "platform/io/Xml.h"
#include "screens/items/functionpanels/ShopGoodsShow.h"
#include "screens/items/functionpanels/ShopPanel.h"
#include "screens/items/tuanduizhuang/TuanduiMainWin.h"
#include "screens/items/tujian/TujianWin.h"
#include "screens/items/zhaomu/DuihuanPartner.h"
#include "screens/items/zhaomu/ZhaomuPanel.h"

namespace orl::game::test {

TEST(ItemsFormats, CostsPricesAndTheCountdownAreWrittenAsThePlayerReadsThem) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {ZhaomuPanel::coinText(1000), "1000"},
        {ZhaomuPanel::coinText(1'000'000), "1000000"},
        {ZhaomuPanel::coinText(1'000'001), "100.0001万"},
        {ZhaomuPanel::coinText(1'500'000), "150万"},
        {ZhaomuPanel::coinText(1'234'567), "123.4567万"},
        {TuanduiMainWin::costText(1000), "1000"},
        {TuanduiMainWin::costText(1001), "1.001K"},
        {TuanduiMainWin::costText(1500), "1.5K"},
        {TuanduiMainWin::costText(25000), "25K"},
        {ShopGoodsShow::priceText(0, 800), "800"},
        {ShopGoodsShow::priceText(0, 2500), "2K"},
        {ShopGoodsShow::priceText(1, 1200), "1200"},
        {ShopPanel::timeText(7200), "刷新时间:2:00:00"},
        {ShopPanel::timeText(605), "刷新时间:0:10:05"},
        {ShopPanel::timeText(61), "刷新时间:0:01:01"},
        {ShopPanel::timeText(-3), "刷新时间:0:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    // A gold ware is paid in the unit it is shown in.
    EXPECT_EQ(ShopGoodsShow::shownPrice(0, 2500), 2000);
    EXPECT_EQ(ShopGoodsShow::shownPrice(0, 999), 999);
    EXPECT_EQ(ShopGoodsShow::shownPrice(1, 2500), 2500);
}

TEST(ItemsFormats, AnOfferCostsByTheHundredsOfItsTemplate) {
    const std::pair<int, int> cases[] = {{301, 500}, {405, 2000}, {569, 5000}, {575, 5000}, {205, 0}, {650, 0}};
    for (auto [id, cost] : cases) EXPECT_EQ(DuihuanPartner::getneed(id), cost) << id;
}

TEST(ItemsFormats, TheHandbookTabsCutTheirTablesAndNeverShowAHiddenTemplate) {
    auto table = [](std::initializer_list<int> ids) {
        std::string x = "<roles>";
        for (int id : ids) x += "<role><roleid>" + std::to_string(id) + "</roleid></role>";
        return XmlDocument::parse(x + "</roles>", "test");
    };
    // White: two hidden creatures next to each other and the seven cut from the end.
    GameConst::role100Xml = table({101, 170, 171, 102, 103, 104, 105, 106, 107, 108, 172, 173, 174, 175, 176});
    GameConst::role500Xml = table({501, 502, 505, 503, 576, 575, 571});
    EXPECT_EQ(TujianWin::tabTotal(0), 8);
    EXPECT_EQ(TujianWin::tabList(0), (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
    EXPECT_EQ(TujianWin::tabTotal(4), 3);
    EXPECT_EQ(TujianWin::tabList(4), (std::vector<int>{501, 502, 503}));
    EXPECT_EQ(TujianWin::tabTotal(5), 3);
    EXPECT_EQ(TujianWin::tabList(5), (std::vector<int>{571, 575, 576}));
    GameConst::role100Xml.reset();
    GameConst::role500Xml.reset();
}

}  // namespace orl::game::test
