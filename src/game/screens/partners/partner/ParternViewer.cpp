/*
 * Builds a popup for one partner from an info-mode roster row, three text sections and a line of
 * buttons. The sections and buttons are laid out once in the constructor; afterwards only the row
 * changes, driven by its own timer. close and toGrowth end the popup, and both stop that timer
 * before disposing. openExp keeps the popup and lays an experience window over it, whose callback
 * comes back through freshRole. A flag shared by those two keeps a second window from being
 * stacked on the first.
 */
#include "screens/partners/partner/ParternViewer.h"

#include "foundation/date/Lookups.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/GuideSteps.h"
#include "platform/display/TextField.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/ExpGoodsUseWin.h"
#include "screens/partners/partner/PartnerPanel.h"
#include "uicontrol/Backdrops.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{20, 150, 681, 900};
constexpr Point kRowAt{36, 178};
constexpr double kRowScaleX = 0.85, kRowScaleY = 0.9;
// The three sections start at 330, 492 and 654.
constexpr double kFirstSection = 330, kSectionPitch = 162;
constexpr double kSectionX = 50;
// Where a section's strip shows its tag (after the stud), the space beyond the tag's point, and the body's inset.
constexpr Rect kTagText{29, 15, 100, 34};
constexpr Rect kNameText{155, 15, 440, 34};
constexpr double kBodyInset = 14;
// kButtonsY counts from the frame's top edge, and the constructor takes 60 off it, so the buttons
// stand at 150 + 830 - 60 = 920.
constexpr double kButtonsY = 830, kButtonDown = 0.98, kCloseScale = 1.5, kCloseDown = 0.95;
constexpr int kDetailsClose = 49;
}  // namespace

ParternViewer::ParternViewer(const std::string& partnerId, int templateId)
    : partnerId_(partnerId), templateId_(templateId) {
    name = "ParternViewer";
    dialog::addDim(*this, 0.75, dialog::DimTouches::Pass);
    dialog::addPanel(*this, kFrame);
    row_ = &add<PartnerPanel>(partnerId, true);
    row_->moveTo(kRowAt.x, kRowAt.y);
    row_->scaleX = kRowScaleX;
    row_->scaleY = kRowScaleY;

    Partener partner(partnerId);
    const std::array<const char*, 3> jobs = {"VANTREL_KVRP_CODE_19", "VANTREL_KVRP_CODE_20", "VANTREL_KVRP_CODE_21"};
    const int job = partner.getPartnerJob();
    // A job outside 0 to 2 gives an empty name line instead of reading past the array.
    const std::string jobText =
        job >= 0 && job < 3 ? GetLanguageText::gettext(jobs[static_cast<std::size_t>(job)]) : "";
    section(kFirstSection, GetLanguageText::gettext("VANTREL_KVRP_CODE_14"), partner.getPartnerSkillName(),
            partner.getPartnerSkillInfo());
    section(kFirstSection + kSectionPitch, GetLanguageText::gettext("VANTREL_KVRP_CODE_15"),
            partner.getPartnerYuanName(), partner.getPartnerYuanInfo());
    section(kFirstSection + 2 * kSectionPitch, GetLanguageText::gettext("VANTREL_KVRP_CODE_16"), jobText,
            partner.getPartnerInfo());

    tupo_ = &add<MyButton>("tupobtn", [this] { toGrowth(false); });
    tupo_->name = "ParternViewer.tupo";
    zhanli_ = &add<MyButton>("zhanlibtn", [this] { toGrowth(true); });
    zhanli_->name = "ParternViewer.zhanli";
    exp_ = &add<MyButton>("getexp", [this] { openExp(); });
    exp_->name = "ParternViewer.exp";
    // Each button is centred in a third of the frame, 227 px wide: a button 187 px wide in the
    // first third starts at 20 + 20 = 40.
    const double pitch = kFrame.w / 3;
    int k = 0;
    for (MyButton* b : {tupo_, zhanli_, exp_}) {
        b->setScaleWhenDown(kButtonDown);
        b->moveTo(kFrame.x + pitch * k + (pitch - b->width()) / 2, kFrame.y + kButtonsY - 60);
        ++k;
    }
    close_ = &add<MyButton>("closebtn", [this] { close(); });
    close_->name = "ParternViewer.close";
    close_->inner().setScale(kCloseScale);
    close_->setScaleWhenDown(kCloseDown);
    // The button's right edge stands 10 px outside the frame, whatever its width.
    close_->moveTo(kFrame.x + kFrame.w - close_->width() + 10, kFrame.y - 20);
}

// A section's body ends 134 px below y, so the pitch of 162 leaves 28 px before the next strip. A
// larger body box needs a larger pitch.
void ParternViewer::section(double y, const std::string& title, const std::string& nameLine, const std::string& text) {
    add<Infobg3>().moveTo(kFrame.x + 30, y);
    // The title sits on the strip's light tag, clear of its stud; the name follows the tag's point.
    TextFormat tf = TextStyle(28, 0xFFF3D0).centred().bold();
    tf.valign = TextFormat::VAlign::Center;
    partners::label(*this, {kSectionX + kTagText.x, y + kTagText.y, kTagText.w, kTagText.h}, title, tf);
    TextFormat nf = TextStyle(30, 0xFFE680).bold();
    nf.valign = TextFormat::VAlign::Center;
    partners::label(*this, {kSectionX + kNameText.x, y + kNameText.y, kNameText.w, kNameText.h}, nameLine, nf);
    partners::label(*this, {kSectionX + kBodyInset, y + 54, 600 - 2 * kBodyInset, 80}, text, TextStyle(28, 0x3A2418));
}

void ParternViewer::stopUpdate() {
    row_->stopUpdate();
}

// Null before the first opening and again once the window is gone, since the handle does not keep
// it alive.
ExpGoodsUseWin* ParternViewer::expWin() const {
    return dynamic_cast<ExpGoodsUseWin*>(expWin_.get());
}

void ParternViewer::close() {
    if (GameSound* s = GameConst::gameSound.get()) s->playEffect("buttondown");
    row_->stopUpdate();
    GuideSteps::finishIf(kDetailsClose);
    disPose();
}

void ParternViewer::toGrowth(bool qianghua) {
    row_->stopUpdate();
    // The id is copied first, because nothing of this popup should be read once it has disposed
    // itself.
    const std::string id = partnerId_;
    disPose();
    if (MainWin* main = GameConst::mainwin.get()) main->LoadingQianghuaAssets(id, qianghua, 0);
}

void ParternViewer::openExp() {
    if (expGetIsOpen_) return;
    expGetIsOpen_ = true;
    // The button works again only after the window has called back, as freshRole alone clears the
    // flag.
    auto& win = add<ExpGoodsUseWin>(partnerId_, whileAlive([this] { freshRole(); }));
    expWin_ = win.handle<Node>();
}

// Level, power and bar are read again at once instead of at the row's next tick; the strengthening
// figure and the slots wait for that tick.
void ParternViewer::freshRole() {
    expGetIsOpen_ = false;
    row_->updateExp();
}

}  // namespace orl::game
