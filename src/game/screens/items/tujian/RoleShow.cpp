/*
 * Builds one handbook cell for a template and reports taps on it. Ownership is read once, in the
 * constructor, from the colour lists stored on the device, and it decides the frame picture and
 * how the figure looks. A later change to those lists does not reach a finished cell, so a new
 * cell has to be built to show it.
 */
#include "screens/items/tujian/RoleShow.h"

#include <array>

#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/packs/MovieClip.h"
#include "screens/items/ItemsKit.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
// Indexed by tier, as is kColours. Tiers 0 and 1 share their entry, so a tier of 0 still has a
// picture and a colour.
constexpr std::array<const char*, 7> kFrames = {"bbg", "bbg", "vbg", "lbg", "zbg", "jbg", "sbg"};
constexpr std::array<int, 7> kColours = {GameColor::BAI, GameColor::BAI, GameColor::LV,     GameColor::LAN,
                                         GameColor::ZI,  GameColor::JIN, GameColor::SHANJIN};
// Centres the border in the frame: (108 - 98) / 2 leaves 5 on each side.
constexpr double kBorder = 98, kInset = (RoleShow::kFrameSize - kBorder) / 2;
constexpr Rect kPlate{kInset, 112, 98, 32};
constexpr Point kFeet{54, 104};
constexpr double kFigureScale = 0.8;  // the figure fills its frame
constexpr double kStillAlpha = 0.75;
constexpr const char* kMask = "zhezhao";
// The mask is a plain square: it lies inside the portrait border's rounded rim, half seen.
constexpr double kMaskInset = 8, kMaskAlpha = 0.55;
constexpr double kNameSize = 15;
}  // namespace

int RoleShow::colourOf(int templateId) {
    // The clamp keeps the index within the seven colours: a tier of 8 would read entry 6.
    return kColours[static_cast<std::size_t>(std::clamp(items::tierOf(templateId), 0, 6))];
}

bool RoleShow::ownedOnDevice(int templateId) {
    RoleDataer* prefs = GameConst::roledater.get();
    // Without the store nothing counts as owned, and the cell is drawn masked.
    if (!prefs) return false;
    // Whole entries are compared, so 301 is not found in a list that holds only 3010.
    for (const auto& id : text::split(prefs->getColorString(colourOf(templateId)), ","))
        if (id == std::to_string(templateId)) return true;
    return false;
}

RoleShow::RoleShow(int templateId, std::function<void(int)> onTap)
    : templateId_(templateId), owned_(ownedOnDevice(templateId)), onTap_(std::move(onTap)) {
    name = "RoleShow";
    const int tier = std::clamp(items::tierOf(templateId), 0, 6);
    // A template not yet owned here shows the mask in place of its tier frame, and
    // its figure stands still and grey, so that it never reads as collected.
    frameTexture_ = owned_ ? kFrames[static_cast<std::size_t>(tier)] : kMask;
    auto& frame = add<Image>(sharedTexture(frameTexture_));
    frame.setSize(kFrameSize, kFrameSize);
    if (!owned_) {
        // The mask is 98 - 2 * 8 = 82 wide and starts at 5 + 8 = 13. It ends at 95, inside the
        // border, which spans 5 to 103.
        frame.setSize(kBorder - 2 * kMaskInset, kBorder - 2 * kMaskInset);
        frame.moveTo(kInset + kMaskInset, kInset + kMaskInset);
        frame.alpha = kMaskAlpha;
    }
    // When there is no clip, the cell keeps its frame, border and name and simply has no figure.
    if (auto fig = items::partnerClip(templateId)) {
        fig->setScale(kFigureScale);
        fig->moveTo(kFeet.x, kFeet.y);
        fig->touchable = false;
        if (!owned_) {
            fig->stop(1);
            fig->filters.push_back(Filter::saturate(-1));
            fig->alpha = kStillAlpha;
        }
        // The figure stays inside its frame.
        auto& holder = add<Node>();
        // The clip sits on a holder and not on the figure, so the figure's own scale and offset do
        // not alter the visible area.
        holder.setClipRect(Rect{0, 0, kFrameSize, kFrameSize});
        holder.touchable = false;
        holder.addChild(std::move(fig));
    }
    auto& border = add<Image>(sharedTexture("toubg"));
    border.setSize(kBorder, kBorder);
    border.moveTo(kInset, kInset);
    border.touchable = false;
    auto& plate = add<PartnerBaidi>(kPlate.w, kPlate.h, "bardi");
    plate.moveTo(kPlate.x, kPlate.y);
    items::addText(*this, kPlate.x, kPlate.y, kPlate.w, kPlate.h,
                   Partener(std::to_string(templateId), true).getPartnerName(),
                   TextStyle(kNameSize, items::kCream).middle().centred().bold(), true);
    listen(touch(), [this](TouchEvent& e) {
        // A tap needs a press that began on this cell; a release alone finds pressed_ false.
        // Clearing the flag before the callback gives one call for each press.
        if (e.phase == TouchEvent::Phase::Began) pressed_ = true;
        if (e.phase != TouchEvent::Phase::Ended || !pressed_) return;
        pressed_ = false;
        if (onTap_) onTap_(templateId_);
    });
}

}  // namespace orl::game
