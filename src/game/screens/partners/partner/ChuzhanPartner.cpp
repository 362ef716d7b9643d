/*
 * Builds one slot of the formation in one of three forms: a partner in battle, an open place
 * marked "add", or a locked place naming its chapter. Touches go through touchedRole() to the
 * formation screen, which shows details, opens the picker or takes in the new order after a drag.
 * The slot moves itself, following the finger during a drag and gliding to a target set by
 * glideTo(). isDrage_ ties the touch phases together, and gliding_ switches the per-frame step on.
 */
#include "screens/partners/partner/ChuzhanPartner.h"

#include <array>
#include <cmath>

#include "foundation/date/DeployCapTable.h"
#include "foundation/date/Partener.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/display/Image.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/NewBuzhen.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kFigureScale = 0.6;
// The power stands over the figure's feet: yellow on a dark rim.
constexpr int kPowerColour = 0xFFE680, kPowerRim = 0x3A2418;

Image& framed(Node& parent, const std::string& texture) {
    auto& img = parent.add<Image>(sharedTexture(texture));
    img.setSize(ChuzhanPartner::kSize, ChuzhanPartner::kSize);
    return img;
}
}  // namespace

int ChuzhanPartner::chapterOf(int index) {
    return DeployCapTable::mapOpening(index);
}

ChuzhanPartner::ChuzhanPartner(const std::string& partnerId, bool isBattle, int place)
    : partnerId_(partnerId), isBattle_(isBattle), placeIndex_(place) {
    name = "ChuzhanPartner";
    // Added before the frame and the figure, so a mark put in it later still lies beneath them.
    markLayer_ = &add<Node>();
    markLayer_->touchable = false;
    if (isBattle_) {
        Partener partner(partnerId);
        basciId_ = partner.getBasicId();
        demoId_ = GameConst::demoRole(basciId_);
        pName_ = partner.getPartnerName();
        colorString_ = partners::tierFrame(basciId_);
        framed(*this, colorString_);
        if (auto clip = partners::roleClip(basciId_, kFigureScale)) {
            clip->moveTo(kSize / 2, kSize - 8);
            addChild(std::move(clip));
        }
        const SocketData* m = GameConst::socketData.get();
        auto& power = partners::label(*this, {0, kSize - 26, kSize - 6, 24},
                                      std::to_string(m ? m->getPartnerZhanli(partnerId) : 0),
                                      TextStyle(18, kPowerColour).right().bold());
        power.filters.push_back(Filter::glow(Color::rgb(kPowerRim), 2, 2, 4));
        listen(touch(), [this](TouchEvent& e) { touchedRole(e); });
        // Only a battle slot gets the frame listener, so glideTo() moves no other kind.
        everyFrame([this] { glideStep(); });
    } else if (partnerId == "add") {
        name = "ChuzhanPartner.open";
        framed(*this, "add");
        listen(touch(), [this](TouchEvent& e) { touchedRole(e); });
    } else {
        name = "ChuzhanPartner.locked";
        TextFormat f = TextStyle(14, 0x5B3620).centred().bold();
        f.valign = TextFormat::VAlign::Center;
        partners::label(*this, {0, 0, kSize, kSize}, "第" + std::to_string(chapterOf(place)) + "章开启", f);
        touchable = false;
    }
}

// The old mark is removed first, so choosing a slot twice leaves a single mark.
void ChuzhanPartner::choosed() {
    backtexture();
    mark_ = &framed(*markLayer_, "choosedPartner");
}

void ChuzhanPartner::backtexture() {
    if (mark_) mark_->disPose();
    // Cleared so that the next call does not dispose the same mark again.
    mark_ = nullptr;
}

void ChuzhanPartner::touchedRole(TouchEvent& e) {
    NewBuzhen* screen = GameConst::newBuzhenWin.get();
    if (!screen) return;
    // An open place cannot be dragged; lifting the finger opens the picker of resting partners.
    if (!isBattle_) {
        if (e.phase == TouchEvent::Phase::Ended) {
            isDrage_ = false;
            screen->showXiuxiAll();
        }
        return;
    }
    switch (e.phase) {
        case TouchEvent::Phase::Began:
            if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
            start_ = e.global;
            moved_ = false;
            screen->DragPartner(this);
            x -= kPressShift;
            isDrage_ = true;
            screen->showPartnerInfo(Partener(partnerId_));
            // The other slots are unmarked before this one is marked, so this mark stands whatever
            // that call clears.
            screen->otherUnChoose();
            choosed();
            break;
        case TouchEvent::Phase::Moved: {
            // Moves and releases count only after a press that began on this slot.
            if (!isDrage_) return;
            const double dx = e.global.x - start_.x, dy = e.global.y - start_.y;
            // start_ stays put while the finger is within the threshold on both axes, so small
            // moves add up: with a threshold of 5, a move of 3 is ignored and 3 more shifts the
            // slot by 6 at once. Each shift then makes the finger's position the new start.
            if (std::abs(dx) <= kMoveThreshold && std::abs(dy) <= kMoveThreshold) return;
            x += dx;
            y += dy;
            start_ = e.global;
            moved_ = true;
            break;
        }
        case TouchEvent::Phase::Ended:
            if (!isDrage_) return;
            isDrage_ = false;
            // Runs after a plain tap as well as after a drag.
            screen->updateBattleString();
            break;
    }
}

void ChuzhanPartner::glideTo(double tx, double ty) {
    moveEndx_ = tx;
    moveEndy_ = ty;
    // A tenth of the way per frame: from 0 to 100 the step is 10.
    movePerx_ = (tx - x) / 10;
    movePery_ = (ty - y) / 10;
    // A glide started while another runs counts its eleven frames afresh from
    // here; carrying the old count on would jump the slot home part-way.
    moveIndex_ = 0;
    gliding_ = true;
}

void ChuzhanPartner::glideStep() {
    if (!gliding_) return;
    x += movePerx_;
    y += movePery_;
    // The eleventh step would pass the target, 110 in a glide from 0 to 100, but the same call
    // sets the exact end position, which also removes rounding left by the steps.
    if (++moveIndex_ > kGlideFrames) {
        moveIndex_ = 0;
        moveTo(moveEndx_, moveEndy_);
        movePerx_ = movePery_ = 0;
        gliding_ = false;
    }
}

}  // namespace orl::game
