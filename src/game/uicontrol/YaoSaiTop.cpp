/*
 * Lays out the bar at fixed positions and fills it from the model, which is looked up afresh at
 * each use and may be absent. The constructor creates the fields first, because showVip and
 * setData write through pointers to them. After that setData is the full update for the owner to
 * call, while the timer rewrites just gold and diamonds. The player's name is read once, at
 * construction.
 */
#include "uicontrol/YaoSaiTop.h"

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/DialogFactories.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/FitText.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kBarWidth = 720, kBarHeight = 140;
constexpr Point kRecharge{12, 10};
constexpr double kRechargeHeightScale = 1.2, kRechargeShrink = 0.95;
constexpr Rect kName{110, 14, 200, 50};
constexpr Point kVipMark{150, 70};
constexpr double kVipScale = 1.2;
constexpr Point kGoldIcon{340, 18}, kDiamondIcon{530, 18};
constexpr Point kPowerIcon{340, 80}, kDeployedIcon{530, 80};
constexpr double kIconSize = 40;
// Offsets from the icon's corner: the gold box starts at 340 + 46 = 386 and ends at 526, just
// short of the diamond icon at 530.
constexpr Rect kCurrencyValue{46, -5, 140, 50};  // beside its icon
constexpr Rect kStatValue{46, 0, 100, 40};

TextFormat valueFormat() {
    return TextStyle(24, 0xffffff).middle().oneLine();
}
}  // namespace

using reach::model;

YaoSaiTop::YaoSaiTop() {
    name = "YaoSaiTop";
    auto& bg = add<Image>(sharedTexture("topbg"));
    bg.setSize(kBarWidth, kBarHeight);

    auto& recharge = add<MyButton>("shopdown", [] {
        // Looked up at the tap, as the main window may not exist then; with no window or no
        // factory the tap does nothing.
        MainWin* main = GameConst::mainwin.get();
        auto* root = dynamic_cast<Node*>(main);
        if (root && DialogFactories::makeChongzhiMain) root->addChild(DialogFactories::makeChongzhiMain());
    });
    recharge.name = "YaoSaiTop.recharge";
    recharge.scaleY = kRechargeHeightScale;
    recharge.setScaleWhenDown(kRechargeShrink);
    recharge.moveTo(kRecharge.x, kRecharge.y);

    TextFormat nf;
    nf.size = 28;
    nf.bold = true;
    nf.color = Color::rgb(0xfff0a8);
    nf.align = TextFormat::Align::Center;
    nf.valign = TextFormat::VAlign::Center;
    nf.wrap = false;
    name_ = &add<TextField>(kName.w, kName.h, model() ? model()->getRoleName() : std::string(), nf);
    name_->moveTo(kName.x, kName.y);
    name_->filters = {Filter::dropShadow(Color::rgb(0x3a2418), 2, 2, 0, 2)};

    auto& vipMark = add<Image>(sharedTexture("VIP"));
    vipMark.setScale(kVipScale);
    vipMark.moveTo(kVipMark.x, kVipMark.y);
    vip_ = &add<NumberShower>();
    vip_->setScale(kVipScale);
    // The number starts behind the scaled mark: for a mark 50 wide, at 150 + 60 + 4 = 214.
    vip_->moveTo(kVipMark.x + vipMark.drawWidth() * kVipScale + 4, kVipMark.y);

    auto icon = [this](const char* texture, Point at) -> Image& {
        auto& img = add<Image>(sharedTexture(texture));
        img.setSize(kIconSize, kIconSize);
        img.moveTo(at.x, at.y);
        return img;
    };
    auto value = [this](Point iconAt, const Rect& box) -> TextField& {
        auto& t = add<TextField>(box.w, box.h, "", valueFormat());
        t.moveTo(iconAt.x + box.x, iconAt.y + box.y);
        return t;
    };
    icon("coin", kGoldIcon);
    gold_ = &value(kGoldIcon, kCurrencyValue);
    icon("diamond", kDiamondIcon);
    diamonds_ = &value(kDiamondIcon, kCurrencyValue);
    powerIcon_ = &icon("power", kPowerIcon);
    power_ = &value(kPowerIcon, kStatValue);
    power_->name = "YaoSaiTop.power";
    deployedIcon_ = &icon("allnum", kDeployedIcon);
    deployed_ = &value(kDeployedIcon, kStatValue);

    // setData returns early without a model, so this call is what puts a 0 in the VIP number then.
    showVip();
    setData();
    // Runs for the bar's whole life, hidden or not.
    makeTimer(kRefreshMs, 0, [this] { refreshCurrencies(); }).start();
}

void YaoSaiTop::refreshCurrencies() {
    SocketData* data = model();
    // With no model the old texts stay.
    if (!data) return;
    gold_->setText(GameConst::getNumberString(data->getPlayerGold()));
    diamonds_->setText(GameConst::getNumberString(data->getPlayerZuanshi()));
}

void YaoSaiTop::showVip() {
    SocketData* data = model();
    // A negative level shows as 0.
    vipShown_ = data ? std::max(data->getViplv(), 0) : 0;
    vip_->setNumber(vipShown_);
}

void YaoSaiTop::setData() {
    SocketData* data = model();
    if (!data) return;
    // A long-time player's power shrinks to its box rather than run towards the next icon.
    setFittedText(*power_, std::to_string(data->getzhanli()), valueFormat().size);
    refreshCurrencies();
    std::string deployedList = data->getBattlePartneridString();
    if (deployedList.empty()) deployedList = data->getNowbattleids();
    // Counts the ids between commas: "3,8,12" gives 3. An empty list is set to 0 here, whatever
    // split would return for it.
    const std::size_t n = deployedList.empty() ? 0 : text::split(deployedList, ",").size();
    // At the first map of a deployment step, the step's cap is stored.
    const std::int32_t maxMap = data->getMaxMap();
    // This writes to the model, so it must come before the text below, which reads the cap back. A
    // 0 from stepAt leaves the stored cap alone; with a cap of 5 and three partners the text is
    // 3/5.
    if (const std::int32_t cap = DeployCapTable::stepAt(maxMap); cap != 0) data->setMaxpartner(cap);
    deployed_->setText(std::to_string(n) + "/" + std::to_string(data->getMaxpartner()));
    showVip();
}

void YaoSaiTop::hideDi() {
    // Hides the lower row, power and deployed partners. setData goes on writing these fields and
    // does not show them again.
    powerIcon_->visible = power_->visible = deployedIcon_->visible = deployed_->visible = false;
}

const std::string& YaoSaiTop::goldText() const {
    return gold_->text();
}
const std::string& YaoSaiTop::diamondText() const {
    return diamonds_->text();
}
const std::string& YaoSaiTop::powerText() const {
    return power_->text();
}
const std::string& YaoSaiTop::deployedText() const {
    return deployed_->text();
}

}  // namespace orl::game
