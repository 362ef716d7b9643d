/*
 * Lays out the guild shop as a grid of slots, three to a row, under the counters for gold,
 * diamonds and contribution. The whole screen is built in the constructor from the model's current
 * values, without a request of its own. A locked slot shows the guild level it needs; an open one
 * shows its goods, and a touch on them goes through the slot's callback to the shared tip window.
 * The order in which children are added matters, because it decides what covers what.
 */
#include "screens/guild/ShopMain.h"

#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/SharedCells.h"
#include "screens/guild/GuildTitle.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kGridLeft = 25, kGridTop = 128, kPitchX = 230, kPitchY = 340;
// The picture's backing is 80 × 2.2 = 176 high; the goods are centred in that same height, so both
// uses below have to agree.
constexpr double kPictureBack = 2.2, kGoodsScale = 2;
}  // namespace

GonghuiGoodsShow::GonghuiGoodsShow(int contribution, int level, int cost, std::function<void(int)> showInfo)
    : level_(level) {
    (void)contribution;
    (void)cost;
    name = "GonghuiGoodsShow." + std::to_string(level);
    guild::frame(*this, "baidi", Rect{0, 0, kW, kH});
    auto& back = guild::picture(*this, "partnermovbg", 0, 16);
    back.setSize(kW - 30, 80 * kPictureBack);
    back.x = 15;
    // locked() can be asked here because level_ is set in the initializer list. A locked slot
    // returns early and never creates the goods or buy buttons.
    if (locked()) {
        TextFormat f = guild::format(22, guild::kBrown, true, TextFormat::Align::Center);
        f.wrap = true;
        auto& t = add<TextField>(kW - 30, 120, "需要公会等级达到" + std::to_string(kOpenFrom) + "级以上开启", f);
        t.moveTo(15, 40);
        t.touchable = false;
        auto& lock = guild::picture(*this, "gonghuicrest", 0, 190);
        lock.setSize(72, 72);
        lock.x = (kW - 72) / 2;
        lock.alpha = 0.5;
        return;
    }
    goods_ = &add<MyButton>(std::to_string(kGoods), [fn = std::move(showInfo)] {
        if (fn) fn(kGoods);
    });
    goods_->name = "GonghuiGoodsShow.goods";
    goods_->setScale(kGoodsScale);
    goods_->moveTo((kW - goods_->width()) / 2, 16 + (80 * kPictureBack - goods_->height()) / 2);
    guild::frame(*this, "bardi", Rect{15, 186, kW - 30, 40});
    guild::label(*this, Rect{15, 186, kW - 30, 40}, Goods(kGoods).getName(), 22, guild::kCream,
                 TextFormat::Align::Center, true);
    // A touch shows the notice 敬请期待 and sends nothing to the server.
    buy_ = &add<MyButton>("button", [] {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi("敬请期待");
    });
    buy_->name = "GonghuiGoodsShow.buy";
    buy_->setScaleWhenDown(0.9);
    buy_->moveTo((kW - buy_->width()) / 2, 238);
    // The icon and the price are children of the button, so they shrink with it while it is held.
    auto& icon = guild::picture(*buy_, "gongxian", 14, 0);
    icon.setSize(40, 40);
    icon.y = (buy_->height() - 40) / 2;
    guild::label(*buy_, Rect{56, 0, buy_->width() - 64, buy_->height()}, "9999", 24, guild::kWhite,
                 TextFormat::Align::Left, true);
}

ShopMain::ShopMain() {
    name = "ShopMain";
    auto& bg = add<Image>(sharedTexture("bg"));
    bg.setSize(guild::kScreenW, guild::kScreenH);
    bg.touchable = false;
    SocketData* m = guild::model();
    title_ = &add<GuildTitle>(std::array<GuildTitle::Counter, 3>{{{"coin", m ? m->getPlayerGold() : 0},
                                                                  {"diamond", m ? m->getPlayerZuanshi() : 0},
                                                                  {"gongxian", guild::myGuild().UserBonus}}},
                              whileAlive([this] { back(); }));
    auto& bag = add<MyButton>("packagebtn", [this] {
        if (DialogFactories::openPackagePanel) DialogFactories::openPackagePanel(*this);
    });
    bag.name = "ShopMain.bag";
    bag.setScale(1.2);
    bag.setScaleWhenDown(0.95);
    bag.moveTo(guild::kScreenW - bag.width() - 10, 1280 - bag.height() - 16);
    // Three rows of 340 plus 20 give 1040, and the veil starts 10 above the grid, leaving a margin
    // of 10 above and below the three pitches. It takes no touches.
    auto& veil = add<PartnerBaidi>(guild::kScreenW, kPitchY * 3 + 20, PartnerBaidi::MENGBAN);
    veil.moveTo(0, kGridTop - 10);
    veil.alpha = 0.5 * PartnerBaidi::kPlainDim;
    veil.touchable = false;
    for (int i = 0; i < kSlots; ++i) {
        // The slot's index serves as its level. The callback looks at tip_ when touched, not now,
        // because the tip window is created after the slots.
        auto& s = add<GonghuiGoodsShow>(1, i, i, whileAlive([this](int goods) {
                                            if (tip_) tip_->showGoods(goods);
                                        }));
        // Slot 4, for example, is column 1 of row 1: x = 25 + 230 = 255 and y = 128 + 340 = 468.
        s.moveTo(kGridLeft + kPitchX * (i % 3), kGridTop + kPitchY * (i / 3));
        slots_[static_cast<std::size_t>(i)] = &s;
    }
    if (DialogFactories::makeGoodsinfowin) {
        // Added after the slots so that it draws over them. If the factory returns a window that
        // is not a GoodsTip, the cast gives null and touching goods does nothing.
        tipNode_ = &addChild(DialogFactories::makeGoodsinfowin());
        tip_ = dynamic_cast<GoodsTip*>(tipNode_);
    }
    // Raises the bag button above everything added since, the tip window included.
    setChildIndex(bag, numChildren() - 1);
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(false);
}

void ShopMain::back() {
    // Fetched first, as the screen may be gone once disPose() returns.
    MainWin* main = GameConst::mainwin.get();
    disPose();
    if (main) main->LoadingGonghuiAssets();
}

}  // namespace orl::game
