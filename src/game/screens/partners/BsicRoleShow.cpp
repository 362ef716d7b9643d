/*
 * Builds a complete partner card in the constructor, from a dim behind it to the close button in
 * its corner. The head strip is laid out at fixed places, then section() is called three times for
 * the skill, the bond and the job with the introduction. Texts that the accessors return are kept
 * in members as they are drawn. Nothing refreshes the card later: another template needs a new
 * card.
 */
#include "screens/partners/BsicRoleShow.h"

#include <array>

#include "foundation/date/Lookups.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/GuideSteps.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/partners/PartnerArt.h"
#include "uicontrol/Backdrops.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"
#include "uicontrol/UIButton.h"

namespace orl::game {

namespace {
constexpr Point kDimAt{-80, -280};
// The holders stand the card 40 px higher or 20 px lower than (80, 280): the dim reaches past the screen's edges.
constexpr double kDimSlack = 100;
constexpr Rect kStrip{37, 74, 495, 124};
constexpr Rect kPortrait{50, 86, 100, 100};
constexpr double kFigureScale = 0.8;
// The sections start at 212, 376 and 540, below the head strip, which ends at 74 + 124 = 198.
constexpr double kFirstSection = 212, kSectionPitch = 164;
constexpr double kSectionScaleX = 0.8, kSectionScaleY = 0.9;
// Where a section's strip shows its tag (after the stud) and the space beyond the tag's point.
constexpr Rect kTagText{24, 13, 82, 34};
constexpr Rect kNameText{124, 13, 360, 34};
constexpr Point kCloseAt{495, 5};
constexpr int kCloseSkin = 6;
constexpr int kCardTutorial = 31;
}  // namespace

BsicRoleShow::BsicRoleShow(int templateId) {
    name = "BsicRoleShow";
    // With the card at (80, 280) the dim covers -100 to 1380 of the screen's height. A holder 40
    // higher gives -140 to 1340 and one 20 lower -80 to 1400, so 0 to 1280 stays covered.
    auto& dim = add<PartnerBaidi>(720, 1280 + 2 * kDimSlack, PartnerBaidi::MENGBAN);
    dim.moveTo(kDimAt.x, kDimAt.y - kDimSlack);
    dim.alpha = PartnerBaidi::kPlainDim;
    dialog::addPanel(*this, Rect{0, 0, kWidth, kHeight});
    // The id is a template's, not that of a partner the player owns, hence the second argument.
    Partener partner(std::to_string(templateId), true);
    add<PartnerBaidi>(kStrip.w, kStrip.h, "baidi").moveTo(kStrip.x, kStrip.y);
    partners::label(*this, {0, 22, kWidth, 40}, GetLanguageText::gettext("VANTREL_KVRP_CODE_18"),
                    TextStyle(30, 0x5B3620).centred().bold());

    frame_ = partners::tierBackdrop(templateId);
    // An id outside 100 to 599 has no backdrop; the check keeps an empty name from being used as a
    // texture.
    if (!frame_.empty()) add<PartnerBaidi>(kPortrait.w, kPortrait.h, frame_).moveTo(kPortrait.x, kPortrait.y);
    if (auto clip = partners::roleClip(templateId, kFigureScale)) {
        // The figure is placed by the middle of the portrait's lower edge, 6 above it, at (100,
        // 180).
        clip->moveTo(kPortrait.x + kPortrait.w / 2, kPortrait.y + kPortrait.h - 6);
        addChild(std::move(clip));
    }
    // Added after the figure, so that the border lies over it.
    auto& border = partners::picture(*this, "toubg", kPortrait.x, kPortrait.y);
    border.setSize(kPortrait.w, kPortrait.h);

    name_ = partner.getPartnerName();
    colour_ = partners::cardColour(templateId);
    partners::label(*this, {170, 92, 340, 40}, name_, TextStyle(32, colour_).centred().bold());
    partners::label(*this, {190, 142, 90, 36}, GetLanguageText::gettext("VANTREL_KVRP_CODE_17"),
                    TextStyle(26, 0x5B3620).bold());
    partners::label(*this, {280, 142, 200, 36}, std::to_string(partner.getMinBasic()), TextStyle(26, 0x8A4A12).bold());

    const std::array<const char*, 3> jobs = {"VANTREL_KVRP_CODE_19", "VANTREL_KVRP_CODE_20", "VANTREL_KVRP_CODE_21"};
    const int job = partner.getPartnerJob();
    // The range check guards the array index: job 1 takes the second key, while a job outside 0 to
    // 2 leaves the text empty.
    job_ = job >= 0 && job < 3 ? GetLanguageText::gettext(jobs[static_cast<std::size_t>(job)]) : "";
    bond_ = partner.getPartnerYuanName();
    section(kFirstSection, GetLanguageText::gettext("VANTREL_KVRP_CODE_14"), partner.getPartnerSkillName(),
            partner.getPartnerSkillInfo());
    section(kFirstSection + kSectionPitch, GetLanguageText::gettext("VANTREL_KVRP_CODE_15"), bond_,
            partner.getPartnerYuanInfo());
    section(kFirstSection + 2 * kSectionPitch, GetLanguageText::gettext("VANTREL_KVRP_CODE_16"), job_,
            partner.getPartnerInfo());

    close_ = &add<UIButton>(
        kCloseSkin, [this] { close(); }, std::make_unique<Image>(sharedTexture("closeimage")));
    close_->name = "BsicRoleShow.close";
    close_->moveTo(kCloseAt.x, kCloseAt.y);
}

// The y is the strip's top within the card. The labels are children of the card, not of the scaled
// strip, so their boxes are in card units and the letters keep their proportions; a change to the
// strip's scale means adjusting the boxes by hand.
void BsicRoleShow::section(double y, const std::string& title, const std::string& nameLine, const std::string& text) {
    auto& back = add<Infobg3>();
    back.moveTo(kStrip.x, y);
    back.scaleX = kSectionScaleX;
    back.scaleY = kSectionScaleY;
    // The title sits on the strip's light tag, clear of its stud; the name follows the tag's point.
    TextFormat tf = TextStyle(24, 0xFFF3D0).centred().bold();
    tf.valign = TextFormat::VAlign::Center;
    partners::label(*this, {kStrip.x + kTagText.x, y + kTagText.y, kTagText.w, kTagText.h}, title, tf);
    TextFormat nf = TextStyle(26, 0xFFE680).bold();
    nf.valign = TextFormat::VAlign::Center;
    partners::label(*this, {kStrip.x + kNameText.x, y + kNameText.y, kNameText.w, kNameText.h}, nameLine, nf);
    partners::label(*this, {kStrip.x + 12, y + 44, 480, 80}, text, TextStyle(22, 0x3A2418));
}

void BsicRoleShow::close() {
    // The tutorial moves on only if it stands at the card's own step. This comes before disPose(),
    // after which the card must not be used.
    if (GuideSteps::storedIs({kCardTutorial})) GuideSteps::finishAndPlay(kCardTutorial);
    disPose();
}

}  // namespace orl::game
