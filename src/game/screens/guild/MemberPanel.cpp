/*
 * The constructor builds the fixed frames, captions and empty texts once, and show() then fills in
 * a member, so one panel can serve one member after another. The guard lives in a holder of its
 * own between the portrait's background and its rim, which sets the drawing order.
 */
#include "screens/guild/MemberPanel.h"

namespace orl::game {

namespace {
constexpr Rect kPortrait{14, 12, 140, 152};
constexpr double kClipScale = 1;
constexpr double kRowH = 40;
}  // namespace

MemberPanel::MemberPanel() {
    name = "MemberPanel";
    guild::frame(*this, "baidi", Rect{0, 0, kW, kH});
    guild::frame(*this, "jbg", kPortrait);
    clip_ = &add<Node>();
    clip_->touchable = false;
    // The holder's origin is the spot where the guard stands: the portrait's horizontal middle, 14
    // above its bottom, at 84, 150.
    clip_->moveTo(kPortrait.x + kPortrait.w / 2, kPortrait.y + kPortrait.h - 14);
    // The clip area is relative to that origin. It runs from -70 to 70 and from -138 to 14, which
    // is exactly the portrait's rectangle in the panel.
    clip_->setClipRect(Rect{-kPortrait.w / 2, -kPortrait.h + 14, kPortrait.w, kPortrait.h});
    // Added after the holder so that the rim covers the guard's edges.
    guild::frame(*this, "toubg", kPortrait);
    guild::picture(*this, "shouwei", kPortrait.x - 6, kPortrait.y - 8).setScale(0.6);

    const double x1 = 170, x2 = 396;
    guild::label(*this, Rect{x1, 16, 60, kRowH}, "名字", 22, guild::kBrown, TextFormat::Align::Left, true);
    // The slots of texts_ must keep the numbering that text() promises and show() writes.
    texts_[0] = &guild::label(*this, Rect{x1 + 56, 16, 164, kRowH}, "", 22, guild::kInk);
    guild::picture(*this, "power", x2, 16).setSize(kRowH, kRowH);
    texts_[1] = &guild::label(*this, Rect{x2 + 46, 16, 130, kRowH}, "", 22, guild::kInk);
    guild::label(*this, Rect{x1, 68, 60, kRowH}, "职位", 22, guild::kBrown, TextFormat::Align::Left, true);
    texts_[2] = &guild::label(*this, Rect{x1 + 56, 68, 164, kRowH}, "", 22, guild::kInk);
    guild::picture(*this, "gongxian", x2, 68).setSize(kRowH, kRowH);
    texts_[3] = &guild::label(*this, Rect{x2 + 46, 68, 130, kRowH}, "", 22, guild::kInk);
    guild::label(*this, Rect{x1, 120, 150, kRowH}, "上次登录时间", 22, guild::kBrown, TextFormat::Align::Left, true);
    texts_[4] = &guild::label(*this, Rect{x1 + 150, 120, 240, kRowH}, "", 22, guild::kInk);
}

// Every field is overwritten, so nothing of the previous member remains. A guard of 0 leaves the
// portrait empty.
void MemberPanel::show(const Shown& s) {
    guild::showRoleClip(*clip_, s.guard, kClipScale);
    texts_[0]->setText(s.name);
    texts_[1]->setText(s.power);
    texts_[2]->setText(s.position);
    texts_[3]->setText(s.offer);
    texts_[4]->setText(s.seen);
}

// The item is not checked; it must be 0 to 4.
const std::string& MemberPanel::text(int item) const {
    return texts_[item]->text();
}

// showRoleClip() empties the holder before it adds a clip, so the first child is the current
// guard.
Node* MemberPanel::guardClip() const {
    return clip_->numChildren() > 0 ? clip_->childAt(0) : nullptr;
}

}  // namespace orl::game
