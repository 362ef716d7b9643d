/*
 * Takes a comma-separated list of partner ids and turns it into a reveal that steps forward on
 * touch. The constructor builds the fixed layers once and ends with showAt(0); showAt then refills
 * only backdrop_ and holder_ and restyles the name. index_ is the place of the next partner, one
 * past the one on view, so next() either shows that one or disposes of the whole node when the
 * list is used up.
 */
#include "screens/items/functionpanels/PackeageRoleShow.h"

#include <algorithm>
#include <array>

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "screens/items/ItemsKit.h"
#include "screens/items/zhaomu/RevealBurst.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Point kCentre{360, 600};
constexpr Point kFeet{360, 720};
constexpr double kScale = 2;
constexpr Rect kName{60, 760, 600, 70};
constexpr Rect kPlate{180, 765, 360, 60};
constexpr int kNameRim = 0xFFF6E0;
constexpr double kDimAlpha = PartnerBaidi::kPlainDim;
// The partner stands on a framed stage in its tier's backdrop, so that the bag's
// cells and locks do not show through the figure or the name.
constexpr Rect kStage{130, 330, 460, 540};
constexpr Rect kBackdrop{170, 370, 380, 380};
constexpr std::array<const char*, 7> kBackdrops = {"bbg", "bbg", "vbg", "lbg", "zbg", "jbg", "sbg"};

// The rung is counted from kWhite, so the colours must stay in rung order, and the rung must lie
// within the five entries.
int colourOf(int id) {
    constexpr std::array<int, 5> kColours = {GameColor::BAI, GameColor::LV, GameColor::LAN, GameColor::ZI,
                                             GameColor::JIN};
    return kColours[static_cast<std::size_t>(PartnerTier::rung(id) - PartnerTier::kWhite)];
}
}  // namespace

PackeageRoleShow::PackeageRoleShow(const std::string& ids) {
    name = "PackeageRoleShow";
    std::string list = ids;
    // The list is expected to end with a separator, so its last character is dropped before the
    // split: "12,15," gives 12 and 15.
    if (!list.empty()) list.pop_back();
    for (const auto& id : text::split(list, ",")) ids_.push_back(text::toInt(id));
    auto& dim = dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    dim.touchable = false;
    // effect_ stays null when the clip cannot be made, which is why showAt tests it. Being added
    // before the stage, the effect lies beneath it.
    if (auto fx = items::clip(GameConst::mainpackassets.get(), "mc_texiao_opennew")) {
        fx->setLoop(false);
        fx->setScale(kScale);
        fx->moveTo(kCentre.x, kCentre.y);
        effect_ = &static_cast<MovieClip&>(addChild(std::move(fx)));
    }
    auto& stage = add<PartnerBaidi>(kStage.w, kStage.h, "popwinbg");
    stage.moveTo(kStage.x, kStage.y);
    stage.touchable = false;
    backdrop_ = &add<Node>();
    backdrop_->touchable = false;
    holder_ = &add<Node>();
    // The name lies on a dark plate with a light rim, so that every tier's colour reads over the bag.
    auto& plate = add<Image>(sharedTexture("namebg"));
    plate.setSize(kPlate.w, kPlate.h);
    plate.moveTo(kPlate.x, kPlate.y);
    name_ = &items::addText(*this, kName.x, kName.y, kName.w, kName.h, "",
                            TextStyle(40, GameColor::BAI).middle().centred().bold());
    name_->filters.push_back(Filter::glow(Color::rgb(kNameRim), 3, 3, 4));
    name_->touchable = true;
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Ended) next();
    });
    showAt(0);
}

void PackeageRoleShow::showAt(int i) {
    if (i >= static_cast<int>(ids_.size())) return;
    shown_ = ids_[static_cast<std::size_t>(i)];
    holder_->removeChildren();
    // The small tier backdrop is stretched by its middle, so that its rim stays crisp.
    backdrop_->removeChildren();
    // The tier is clamped to 0 to 6, the entries of kBackdrops; tiers 0 and 1 share a picture.
    backdrop_
        ->add<PartnerBaidi>(kBackdrop.w, kBackdrop.h,
                            kBackdrops[static_cast<std::size_t>(std::clamp(items::tierOf(shown_), 0, 6))])
        .moveTo(kBackdrop.x, kBackdrop.y);
    // The burst goes in before the figure, so that the partner stands in front of the light.
    holder_->add<RevealBurst>(items::tierOf(shown_)).moveTo(kCentre.x, kCentre.y);
    if (auto fig = items::partnerClip(shown_)) {
        fig->setScale(kScale);
        fig->moveTo(kFeet.x, kFeet.y);
        holder_->addChild(std::move(fig));
    }
    auto f = name_->format();
    f.color = Color::rgb(colourOf(shown_));
    name_->setFormat(f);
    name_->setText(Partener(std::to_string(shown_), true).getPartnerName());
    if (effect_) effect_->play(1);
    // With two ids, the first showing leaves index_ at 1 and the second at 2; the touch after that
    // closes the reveal.
    index_ = i + 1;
}

void PackeageRoleShow::next() {
    if (index_ < static_cast<int>(ids_.size())) {
        showAt(index_);
        return;
    }
    disPose();
}

}  // namespace orl::game
