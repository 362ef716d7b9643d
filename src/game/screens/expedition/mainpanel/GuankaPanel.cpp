/*
 * Lets the player choose a map from a vertical list that holds only a window of cards, however
 * many maps there are. cards_ keeps consecutive maps in order, with first_ in the top slot. When a
 * drag passes either end, a card is made on that side, the one at the far end is retired and the
 * list offset is reset, so dragging can go on. Choosing a card starts loading its map and closes
 * the chooser; showNowPage() and closeNowPage() switch touches and the power refresh on and off.
 */
#include "screens/expedition/mainpanel/GuankaPanel.h"

#include <algorithm>
#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Xmlgeter.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/io/Xml.h"
#include "screens/expedition/mainpanel/Nowmappanel.h"
#include "screens/expedition/mainpanel/WalkingPanel.h"
#include "uicontrol/DragList.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/NumberShower.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kWidth = 570;
constexpr double kScreenH = 1280;
constexpr double kTagWidth = 60;
// The header is centred on the parchment (x 8 to 498 of the panel, inside the frame's gold lines).
constexpr Point kTitleAt{201, 24};
constexpr Point kPowerLineAt{33, 120};
constexpr Point kTotalAt{63, 132};
constexpr Point kDigitsAt{183, 134};
constexpr Point kPowerIconAt{393, 128};
// The rules over and under the band span the cards' width.
constexpr Rect kLine{GuankaPanel::kCardX, 214, 470, 12};
constexpr double kLowerLineY = GuankaPanel::kBandTop + GuankaPanel::kBandHeight + 4;
constexpr int kNoMap = 0;
}  // namespace

// The power table decides how many maps there are; the list of map names counts only when that
// table has no rows.
int GuankaPanel::lastMap() {
    const int rows = Nowmappanel::powerRows();
    return rows > 0 ? rows : static_cast<int>(GameConst::mapNameArr().size());
}

GuankaPanel::GuankaPanel(std::function<void()> close) : close_(std::move(close)) {
    name = "GuankaPanel";
    // The veil also darkens the strip of the main screen left of the chooser.
    auto& veil = add<PartnerBaidi>(kWidth + 150, kScreenH, PartnerBaidi::MENGBAN);
    veil.alpha = kVeilAlpha;
    veil.x = -150;
    header_ = &add<Node>();
    header_->touchable = false;
    power_ = &header_->add<NumberShower>();
    SocketData* data = GameConst::socketData.get();
    powerShown_ = data ? data->getzhanli() : 0;
    // The number is made and filled here, before the header's pictures exist; initAssets() later
    // puts those beneath it.
    power_->setNumber(powerShown_);

    band_ = &add<Node>();
    band_->name = "guankaBand";
    band_->moveTo(0, kBandTop);
    band_->setClipRect(Rect{0, 0, kWidth, kBandHeight});
    list_ = &band_->add<Node>();
    list_->name = "guankaList";
    // The gaps between the cards take drags too.
    auto& dragArea = list_->add<ColorRect>(kWidth, kCardPitch * (kWindow + 2), Color::rgb(0, 0));
    // One pitch of spare height lies above the first slot and one below the last, so the band
    // stays covered while the list is dragged.
    dragArea.y = -kCardPitch;
    // The window opens at the player's current map, or at map 1 without data. Near the end it
    // starts earlier to stay full: with 20 maps and a window of five it would start at 16 at the
    // latest.
    first_ = std::max(1, data ? data->getNowMap() : 1);
    // The window ends with the last power row.
    first_ = std::min(first_, std::max(1, lastMap() - kWindow + 1));
    // With fewer maps than kWindow, the list simply holds fewer cards.
    for (int i = 0; i < kWindow && first_ + i <= lastMap(); ++i) cards_.push_back(&makeCard(first_ + i));
    placeCards();
    // What the map-1 stop cuts off is dropped; what the range cuts off is made up at the next move.
    drag_ =
        std::make_unique<DragList>(*this, *list_, *list_,
                                   DragList::Options{
                                       .bound = [this](double next) { return boundOffset(next); },
                                       .canDrag = [this](const TouchEvent&) { return open_; },
                                       .moved = [this] { afterMove(); },
                                       .keepOverdrag = true,
                                       .softBound = [this](double next) { return next > 0 && first_ == 1 ? 0 : next; },
                                   });
    listen(list_->touch(), [this](TouchEvent& e) {
        if (open_ && e.phase == TouchEvent::Phase::Ended) dropRetired();
    });
    // Only created here; it runs between showNowPage() and closeNowPage(), and skips its work
    // while the main screen is not shown.
    refresh_ = &makeTimer(kRefreshMs, 0, [this] {
        if (expedition::mainScreenShown()) showPower();
    });
}

GuankaPanel::~GuankaPanel() = default;

Nowmappanel& GuankaPanel::makeCard(int map) {
    return list_->add<Nowmappanel>(map, whileAlive([this] { updateMapFun(); }));
}

void GuankaPanel::initAssets() {
    // The two background pieces go in at indices 0 and 1 to lie under the number, which is already
    // a child.
    auto& tagLeft = header_->addAt<Image>(0, sharedTexture("tagbg"));
    tagLeft.setSize(kTagWidth, kScreenH);
    tagLeft.smooth = false;
    auto& tagRest = header_->addAt<Image>(1, sharedTexture("tagbg"));
    tagRest.smooth = false;
    tagRest.setSize(kWidth - kTagWidth, kScreenH);
    tagRest.scaleX = -1;
    // Mirroring makes the picture extend to the left of its x, so it is anchored at the right
    // edge: 510 wide, from 570 back to 60, where the left piece ends.
    tagRest.x = kWidth;
    header_->add<Image>(sharedTexture("guankatitle2")).moveTo(kTitleAt.x, kTitleAt.y);
    header_->add<Image>(sharedTexture("guankazhanli")).moveTo(kPowerLineAt.x, kPowerLineAt.y);
    header_->add<Image>(sharedTexture("total")).moveTo(kTotalAt.x, kTotalAt.y);
    // Brings the number over the pictures added so far.
    header_->setChildIndex(*power_, header_->numChildren() - 1);
    power_->moveTo(kDigitsAt.x, kDigitsAt.y);
    header_->add<Image>(sharedTexture("power")).moveTo(kPowerIconAt.x, kPowerIconAt.y);
    for (const double y : {kLine.y, kLowerLineY}) {
        auto& line = header_->add<Image>(sharedTexture("scrollline"));
        line.setSize(kLine.w, kLine.h);
        line.moveTo(kLine.x, y);
    }
    // Covers only the cards of the first window; a card made by a later shift gets its own call
    // there.
    for (auto* c : cards_) c->initAssets();
}

double GuankaPanel::listOffset() const {
    return list_->y;
}

Nowmappanel* GuankaPanel::card(int map) const {
    for (auto* c : cards_)
        if (c->getId() == map) return c;
    // Null means the map is outside the current window, which is normal, so callers have to check.
    return nullptr;
}

void GuankaPanel::showNowPage() {
    open_ = true;
    touchable = true;
    // Brings the number up to date at once instead of after the first timer interval.
    showPower();
    refresh_->start();
}

void GuankaPanel::closeNowPage() {
    open_ = false;
    touchable = false;
    // Stops a drag still under way; with open_ already false, canDrag refuses a new one.
    drag_->cancel();
    refresh_->stop();
}

void GuankaPanel::showPower() {
    // Without data the last known power stays on show.
    if (SocketData* data = GameConst::socketData.get()) powerShown_ = data->getzhanli();
    power_->setNumber(powerShown_);
}

void GuankaPanel::resetPanel() {
    SocketData* data = GameConst::socketData.get();
    if (!data) return;
    if (Nowmappanel* c = card(data->getMaxMap())) c->hideMengban();
}

void GuankaPanel::placeCards() {
    // The slot depends on the place in cards_, not on the map number, so this must run again after
    // each shift.
    for (std::size_t k = 0; k < cards_.size(); ++k) cards_[k]->moveTo(kCardX, kCardPitch * static_cast<double>(k));
}

void GuankaPanel::touchRule() {
    // The window's ends take no touches, except map 1 and the last map there is.
    for (std::size_t k = 0; k < cards_.size(); ++k) {
        Nowmappanel* c = cards_[k];
        // In a window of maps 4 to 8, only 5 to 7 take touches. Map 1 and the last map are exempt
        // because no further shift could bring them away from the edge.
        const bool edge = k == 0 || k + 1 == cards_.size();
        c->touchable = !edge || c->getId() == 1 || c->getId() == lastMap();
    }
}

double GuankaPanel::boundOffset(double next) const {
    // At the end of the list the last card may come up fully into the band.
    const bool atEnd = endMap() > lastMap();
    // While more maps follow, the list may go just as far as the offset at which afterMove()
    // shifts. With none left, the limit is where the bottom of the last slot meets the bottom of
    // the band.
    const double low = atEnd ? -(kCardPitch * kWindow - kBandHeight) : kShiftForward;
    return std::clamp(next, low, kOffsetMax);
}

void GuankaPanel::afterMove() {
    const bool atEnd = endMap() > lastMap();
    // Fractions are cut towards zero, so an offset of 0.6 counts as 0 and does not yet shift back.
    // One move causes at most one shift.
    const double whole = std::trunc(list_->y);
    if (whole <= kShiftForward && !atEnd)
        shiftForward();
    else if (whole > 0 && first_ > 1)
        shiftBack();
}

void GuankaPanel::dropRetired() {
    for (auto& gone : retired_)
        if (Node* card = gone.get()) card->disPose();
    retired_.clear();
}

void GuankaPanel::retire(Nowmappanel& card) {
    // The finger may still be on it: it goes when the drag ends.
    card.visible = false;
    // Held by handle, as the card remains a child of list_ and could be disposed of before the
    // drag ends.
    retired_.push_back(card.handle<Node>());
}

void GuankaPanel::shiftForward() {
    // endMap() is the map just after the window, so it has to be read before cards_ and first_
    // change.
    auto& fresh = makeCard(endMap());
    cards_.push_back(&fresh);
    // Retired before the pop, while cards_ still leads to it.
    retire(*cards_.front());
    cards_.pop_front();
    ++first_;
    placeCards();
    // Needs the new order of cards_: the former last card is now inside the window and becomes
    // touchable.
    touchRule();
    fresh.initAssets();
    // The remaining cards have each moved up one slot, so the offset is reset to match their new
    // places.
    list_->y = kShiftedOffset;
}

void GuankaPanel::shiftBack() {
    // Is at least map 1, because afterMove() shifts back only while first_ is above 1.
    auto& fresh = makeCard(first_ - 1);
    cards_.push_front(&fresh);
    retire(*cards_.back());
    cards_.pop_back();
    --first_;
    placeCards();
    touchRule();
    fresh.initAssets();
    list_->y = kShiftedOffset;
}

void GuankaPanel::updateMapFun() {
    SocketData* data = GameConst::socketData.get();
    const int map = data ? data->getNowMap() : kNoMap;
    // The map file loads on its own; the main screen closes the chooser at once.
    mapLoader_ =
        std::make_unique<MapXMLGeter>("map" + std::to_string(map), whileAlive([](std::shared_ptr<XmlDocument> doc) {
                                          // The new map is stored before the walking panel is told
                                          // to update, so it is in place by then. That panel may
                                          // not exist, in which case the map is only stored.
                                          GameConst::mapXml = std::move(doc);
                                          if (WalkingPanel* walking = GameConst::walkingpanel.get()) walking->update();
                                      }));
    if (close_) close_();
}

}  // namespace orl::game
