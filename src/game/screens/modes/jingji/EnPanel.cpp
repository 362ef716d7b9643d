/*
 * Draws one arena opponent from the model's entry at the given index and offers a challenge by
 * tap. The name, power, result and figure are read once in the constructor, so a changed opponent
 * needs a new panel. The result splits the panel in two: a beaten opponent gets a stamp and takes
 * no touches, any other gets a listener that calls the owner back with the index.
 */
#include "screens/modes/jingji/EnPanel.h"

#include <fmt/format.h>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "screens/modes/ModeParts.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kBackScale = 2;
constexpr double kFigureScale = 0.85;
constexpr double kFigureX = 262, kFigureY = 156;
constexpr double kTextX = 20, kNameY = 34, kPowerY = 84, kTextW = 190;
constexpr double kTapSlop = 10;
constexpr const char* kPowerCode = "VANTREL_KVRP_CODE_17";
}  // namespace

EnPanel::EnPanel(int wins, int index, std::function<void(int index)> onChallenge) : wins_(wins), index_(index) {
    name = fmt::format("EnPanel.{}", index);
    SocketData* m = GameConst::socketData.get();
    // Each read has its own fallback, so the panel can still be built without a model.
    const std::string who = m ? m->getCompetitionname(index) : "";
    const std::int32_t power = m ? m->getCompetitionbattle(index) : 0;
    beaten_ = m && m->getCompetitionIsWin(index) == 1;
    roleid_ = m ? m->getCompetitionfight(index) : 0;

    auto& bg = add<Image>(sharedTexture("jingjirolebg"));
    bg.setScale(kBackScale);
    TextFormat f = TextStyle(26, 0xfff3c8).bold().oneLine();
    auto& label = add<TextField>(kTextW, 36, who, f);
    label.name = "name";
    label.moveTo(kTextX, kNameY);
    label.filters = {Filter::dropShadow(Color::rgb(0x3a2418), 1, 1, 0, 2)};
    f.size = 22;
    f.color = Color::rgb(0xffd23c);
    auto& line = add<TextField>(kTextW, 30, GetLanguageText::gettext(kPowerCode) + ":" + std::to_string(power), f);
    line.name = "power";
    line.moveTo(kTextX, kPowerY);
    line.filters = label.filters;

    // The clip may be null, and then the panel simply has no figure. Scale, place and stop come
    // before addChild, because the pointer is moved away there.
    if (auto clip = ModeParts::figure(roleid_)) {
        clip->setScale(kFigureScale);
        clip->moveTo(kFigureX, kFigureY);
        // figure() returns a clip that is already playing, so a beaten opponent has to be stopped
        // here.
        if (beaten_) clip->stop(1);
        addChild(std::move(clip));
    }
    if (beaten_) {
        auto& stamp = add<Image>(sharedTexture("battlewin"));
        stamp.name = "battlewin";
        // The stamp ends 8 short of the right edge and is centred in height: 40 high in a panel of
        // 100 would start at 30.
        stamp.moveTo(kWidth - stamp.drawWidth() - 8, (kHeight - stamp.drawHeight()) / 2);
        touchable = false;
        // Returning here means that no listener is ever attached for a beaten opponent.
        return;
    }
    // A touch that ends near where it began challenges; a drag does not.
    auto start = std::make_shared<Point>();
    // The start point lives in shared storage so that it lasts from the began event to the ended
    // one; every panel has its own.
    listen(touch(), [this, start, onChallenge = std::move(onChallenge)](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) *start = e.global;
        if (e.phase != TouchEvent::Phase::Ended) return;
        // Both directions are checked separately: 9 across and 9 down is still a tap, while 10 in
        // either one is a drag.
        if (std::abs(e.global.x - start->x) >= kTapSlop || std::abs(e.global.y - start->y) >= kTapSlop) return;
        if (onChallenge) onChallenge(index_);
    });
}

}  // namespace orl::game
