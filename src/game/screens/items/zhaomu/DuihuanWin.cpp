/*
 * Shows the exchange offers that the server puts into the model. The constructor sends the request
 * and builds the fixed parts; the reply lands in checkDate(), which either asks again through
 * retry_ or lets update() rebuild the card grid. A card receives update() as its after-reply
 * callback, so it can have the grid and the day's counts read from the model again. The cards live
 * on cardLayer_, and cards_ keeps bare pointers to them for lookup by slot.
 */
#include "screens/items/zhaomu/DuihuanWin.h"

#include <array>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/MainWin.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/socket/GameSocket.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/zhaomu/DuihuanPartner.h"
#include "uicontrol/FunctionNomaTop.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kPanel{30, 164, 660, 1064};
// The rows start at y 204, 464, 724 and 984. The last ends at 1214, inside kPanel, whose lower
// edge is 1228, and the counts follow just below at 1234.
constexpr double kRowX = 50, kRowTop = 204, kRowPitch = 260, kRowW = 620, kRowH = 230;
constexpr double kCardX = 88, kCardPitch = 200, kCardTop = 24;
constexpr std::array<const char*, 4> kRowFrames = {"lbg", "zbg", "jbg", "sbg"};
constexpr std::array<const char*, 4> kRowTitles = {"lantitle", "zititle", "jintitle", "shanjintitle"};
// Indexed by row like kRowFrames and kRowTitles, so the three arrays must keep the same order. The
// last two rows share tier 5.
constexpr std::array<int, 4> kRowTiers = {3, 4, 5, 5};
constexpr double kCountsY = 1234, kCountsH = 42;
constexpr double kRowAlpha = 0.55;
}  // namespace

DuihuanWin::DuihuanWin() {
    name = "DuihuanWin";
    if (GameSocket* s = items::socket()) s->send_Action2008(whileAlive([this] { checkDate(); }));
    if (Node* bg = GameConst::publicBg.get()) adopt(*bg, 0);
    top_ = &add<FunctionNomaTop>(FunctionNomaTop::DUIHUAN);
    items::addBackButton(*this, [] {
        if (MainWin* m = items::root()) m->LoadingZhaomuAssets();
    });
    add<PartnerBaidi>(kPanel.w, kPanel.h, "whitebg").moveTo(kPanel.x, kPanel.y);
    for (std::size_t r = 0; r < kRowFrames.size(); ++r) {
        const double y = kRowTop + kRowPitch * static_cast<double>(r);
        auto& frame = add<PartnerBaidi>(kRowW, kRowH, kRowFrames[r]);
        frame.moveTo(kRowX, y);
        frame.alpha = kRowAlpha;
        auto& title = add<Image>(sharedTexture(kRowTitles[r]));
        title.moveTo(kRowX + (kRowW - title.drawWidth()) / 2, y - title.drawHeight() / 2);
        title.touchable = false;
    }
    // Added after the row frames, so the cards lie above them, and update() can empty this layer
    // without touching frames or titles.
    cardLayer_ = &add<Node>();
    common_ = &items::addText(*this, kPanel.x, kCountsY, kPanel.w / 2, kCountsH, "",
                              TextStyle(22, items::kCream).middle().centred().bold(), true);
    flash_ = &items::addText(*this, kPanel.x + kPanel.w / 2, kCountsY, kPanel.w / 2, kCountsH, "",
                             TextStyle(22, items::kCream).middle().centred().bold(), true);
    writeCounts();
    if (MainWin* m = items::root()) m->initOver(false);
}

void DuihuanWin::onDispose() {
    cards_.clear();
}

// retry_ chooses between the two callbacks: the first repeats the request, whose reply comes back
// here, and the second accepts the data and rebuilds the grid.
void DuihuanWin::checkDate() {
    retry_.answered(
        [this] {
            if (GameSocket* s = items::socket()) s->send_Action2008(whileAlive([this] { checkDate(); }));
        },
        [this] { update(); });
}

void DuihuanWin::writeCounts() {
    SocketData* m = items::model();
    common_->setText("今日英雄兑换次数：" + std::to_string(m ? m->commonTimes() : 0));
    flash_->setText("今日闪金英雄兑换次数：" + std::to_string(m ? m->flashTimes() : 0));
}

void DuihuanWin::update() {
    // Layer and list are emptied together, since a pointer left in cards_ would name a card that
    // is no longer on the layer.
    cardLayer_->removeChildren();
    cards_.clear();
    // Runs before the model check, so without a model the counts read 0 above an empty grid.
    writeCounts();
    SocketData* m = items::model();
    if (!m) return;
    const std::array<std::vector<std::string>, 4> ids = {
        text::split(m->getLanids(), ","), text::split(m->getZiids(), ","), text::split(m->getJinids(), ","),
        text::split(m->getShanJinids(), ",")};
    const ExchangeSummary& offers = m->exchangeOffers();
    const std::array<const OfferMarks*, 4> flags = {&offers.lanTypes, &offers.ziTypes, &offers.jinTypes,
                                                    &offers.shanJinTypes};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t i = 0; i < 3; ++i) {
            const int id = text::toInt(text::at(ids[row], i));
            // A row the reply left short shows no card in that place.
            if (id <= 0) continue;
            // The slot number counts places in the full grid: row 2, column 1 gives 2 * 3 + 1 + 1
            // = 8. A skipped place leaves a gap, so later cards keep their numbers.
            auto& card = cardLayer_->add<DuihuanPartner>(
                whileAlive([this](int t) { showRole(t); }), id, flags[row]->isTaken(i) ? 1 : 0, kRowTiers[row],
                whileAlive([this] { update(); }), static_cast<int>(row * 3 + i + 1));
            card.moveTo(kCardX + kCardPitch * static_cast<double>(i),
                        kRowTop + kRowPitch * static_cast<double>(row) + kCardTop);
            cards_.push_back(&card);
        }
    top_->resetPanel();
}

// Compares slot() instead of indexing, because skipped places make cards_ shorter than the slot
// range.
DuihuanPartner& DuihuanWin::card(int slot) const {
    for (DuihuanPartner* c : cards_)
        if (c->slot() == slot) return *c;
    return *cards_.front();
}

// A role card that is still open is disposed of first, so repeated taps don't stack cards.
void DuihuanWin::showRole(int templateId) {
    if (Node* old = roleCard_.get()) old->disPose();
    if (Node* card = items::showTemplateCard(*this, templateId)) roleCard_ = card->handle<Node>();
}

void DuihuanWin::resetPanel() {
    if (items::justAfterMidnight())
        if (GameSocket* s = items::socket()) s->send_Action2008(whileAlive([this] { checkDate(); }));
    if (MainWin* m = items::root()) m->closeBottomBtn();
    top_->resetPanel();
}

}  // namespace orl::game
