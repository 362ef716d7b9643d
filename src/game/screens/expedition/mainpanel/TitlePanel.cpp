/*
 * Keeps the top strip's texts in step with the player model. The constructor creates the fields,
 * fills them and publishes the panel as GameConst::titlePanel, through which the walking scene
 * reports an arrived coin; initAssets then adds the background and sorts the layers. The income
 * lines are rewritten by a one-second timer, while gold and diamonds change only when a caller
 * asks. getGoldShow arms a pulse that pulseFrame plays out frame by frame. Both the timer and the
 * pulse pause while the main screen is covered.
 */
#include "screens/expedition/mainpanel/TitlePanel.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "screens/expedition/mainpanel/IncomeText.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kBarWidth = 722, kBarHeight = 140;
constexpr Rect kName{110, 18, 230, 40};
constexpr Point kVipAt{176, 66};
constexpr Point kVipDigitsAt{236, 66};
constexpr Point kCoinAt{356, 20};
constexpr Point kDiamondAt{540, 20};
constexpr Rect kGold{402, 26, 128, 34};
constexpr Rect kDiamonds{586, 26, 118, 34};
constexpr Rect kGoldRate{360, 76, 180, 26};
constexpr Rect kExpRate{548, 76, 170, 26};
constexpr double kIconSize = 44;
constexpr int kTextColour = 0xFFFFFF;
constexpr int kNameColour = 0xFFF3D6;
constexpr int kLineColour = 0xF3DFB8;
constexpr int kOutline = 0x3B2414;
constexpr const char* kGoldLabel = "每分金币";
constexpr const char* kExpLabelCode = "VANTREL_KVRP_CODE_11";

TextFormat counterFormat(double size) {
    return TextStyle(size, kTextColour).bold().centred().middle().oneLine();
}

TextField& makeText(Node& parent, const Rect& box, const std::string& text, const TextFormat& f) {
    auto& t = parent.add<TextField>(box.w, box.h, text, f);
    t.moveTo(box.x, box.y);
    t.touchable = false;
    t.filters.push_back(Filter::glow(Color::rgb(kOutline), 2, 2, 4));
    return t;
}

}  // namespace

using reach::model;

// The model's rate is per second and the line shows it per minute, so a rate of 5 is formatted as
// 300.
std::string TitlePanel::goldRateText(std::int64_t goldPerSecond) {
    return std::string(kGoldLabel) + ":" + IncomeText::shortExact(goldPerSecond * 60);
}

std::string TitlePanel::expRateText(std::int64_t expValue) {
    return GetLanguageText::gettext(kExpLabelCode) + ":" + std::to_string(expValue);
}

TitlePanel::TitlePanel() {
    name = "TitlePanel";
    touchable = false;
    GameConst::titlePanel = handle<TitlePanel>();
    SocketData* data = model();
    TextFormat nameFormat = counterFormat(28);
    nameFormat.font = "title";
    nameFormat.color = Color::rgb(kNameColour);
    name_ = &makeText(*this, kName, data ? data->getRoleName() : "", nameFormat);
    gold_ =
        &makeText(*this, kGold, GameConst::getNumberString(data ? data->getPlayerGold() : 0), counterFormat(kTextSize));
    diamonds_ = &makeText(*this, kDiamonds, GameConst::getNumberString(data ? data->getPlayerZuanshi() : 0),
                          counterFormat(kTextSize));
    TextFormat line = counterFormat(18);
    line.bold = false;
    line.align = TextFormat::Align::Left;
    line.color = Color::rgb(kLineColour);
    // The income lines start empty because writeIncome below fills them with the same code that
    // later refreshes them.
    goldRate_ = &makeText(*this, kGoldRate, "", line);
    expRate_ = &makeText(*this, kExpRate, "", line);
    writeIncome();
    coin_ = &add<Image>(sharedTexture("coin"));
    coin_->setSize(kIconSize, kIconSize);
    coin_->moveTo(kCoinAt.x, kCoinAt.y);
    diamond_ = &add<Image>(sharedTexture("diamond"));
    diamond_->setSize(kIconSize, kIconSize);
    diamond_->moveTo(kDiamondAt.x, kDiamondAt.y);
    // From here on the model's one-second tick adds the current map's rate.
    if (data) data->setmapgold(data->getMapCoin());
    vip_ = &add<NumberShower>();
    vip_->moveTo(kVipDigitsAt.x, kVipDigitsAt.y);
    vip_->setScale(0.7);
    vipShown_ = data ? data->getViplv() : 0;
    vip_->setNumber(vipShown_);
    update_ = &makeTimer(kUpdateMs, 0, [this] { tick(); });
    update_->start();
    everyFrame([this] { pulseFrame(); });
}

// Call once, after construction: each call adds another background and another VIP picture.
void TitlePanel::initAssets() {
    auto& bg = addAt<Image>(0, sharedTexture("topbg"));
    bg.setSize(kBarWidth, kBarHeight);
    bg.moveTo(-1, 0);
    auto& vip = add<Image>(sharedTexture("VIP"));
    vip.moveTo(kVipAt.x, kVipAt.y);
    // Bottom to top: background, coin, diamond, gold, diamonds, name, lines, VIP, digits.
    int i = 1;
    // The background holds index 0, so the nodes take 1 to 9 in list order. Filling the indexes
    // upwards keeps the nodes already placed where they are.
    for (Node* n :
         std::initializer_list<Node*>{coin_, diamond_, gold_, diamonds_, name_, goldRate_, expRate_, &vip, vip_})
        setChildIndex(*n, i++);
}

// With no model the last known VIP level is drawn again and the amounts stay as they were.
void TitlePanel::resetPanel() {
    updateGoldAndZuanshi();
    if (SocketData* data = model()) vipShown_ = data->getViplv();
    vip_->setNumber(vipShown_);
}

void TitlePanel::updateGoldAndZuanshi() {
    SocketData* data = model();
    if (!data) return;
    gold_->setText(GameConst::getNumberString(data->getPlayerGold()));
    diamonds_->setText(GameConst::getNumberString(data->getPlayerZuanshi()));
}

// Only raises the flag; the pulse begins on the next frame. A second coin during a pulse updates
// the amount but does not restart the pulse, since the frame count is left alone.
void TitlePanel::getGoldShow() {
    if (SocketData* data = model()) gold_->setText(GameConst::getNumberString(data->getPlayerGold()));
    pulsing_ = true;
}

void TitlePanel::writeIncome() {
    SocketData* data = model();
    goldRate_->setText(goldRateText(data ? data->getMapCoin() : 0));
    expRate_->setText(expRateText(data ? data->getMapExp() : 0));
}

void TitlePanel::tick() {
    if (expedition::mainScreenShown()) writeIncome();
}

void TitlePanel::pulseFrame() {
    if (!pulsing_ || !expedition::mainScreenShown()) return;
    // Working on a copy of the current format keeps the font, weight and alignment while colour
    // and size change.
    TextFormat f = gold_->format();
    if (pulseFrame_ < kPulseFrames) {
        f.color = Color::rgb(kPulseColour);
        // The size falls by one each frame, from 30 on the first to 24 on the seventh. The eighth
        // frame restores the normal colour and size and clears the count for the next pulse.
        f.size = kPulseSize - pulseFrame_;
        ++pulseFrame_;
    } else {
        f.color = Color::rgb(kTextColour);
        f.size = kTextSize;
        pulseFrame_ = 0;
        pulsing_ = false;
    }
    gold_->setFormat(f);
}

}  // namespace orl::game
