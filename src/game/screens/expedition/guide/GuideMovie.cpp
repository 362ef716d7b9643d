#include "screens/expedition/guide/GuideMovie.h"

#include "platform/packs/MovieClip.h"
#include "uicontrol/ExpeditionArt.h"

namespace orl::game {

namespace {
// Corner 1 as drawn, 2 mirrored left to right, 3 top to bottom, 4 both ways.
constexpr std::array<Point, 4> kCornerScales{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

Node& clipOrEmpty(Node& parent, const char* name) {
    if (auto clip = expedition::effectClip(name)) {
        clip->play(1);
        return parent.addChild(std::move(clip));
    }
    return parent.add<Node>();
}
}  // namespace

GuideMovie::GuideMovie() {
    name = "GuideMovie";
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        Node& c = clipOrEmpty(*this, "mc_kuang");
        c.scaleX = kScale * kCornerScales[i].x;
        c.scaleY = kScale * kCornerScales[i].y;
        corners_[i] = &c;
    }
    arrow_ = &clipOrEmpty(*this, "mc_jiantou");
    arrow_->setScale(kScale);
    // The corner's drawing, measured once: half its size at scale 2, so that the
    // placements of setArea put each corner at its own edge of the area.
    const Rect b = corners_[0]->boundsIn(this);
    cw_ = b.w / 2;
    ch_ = b.h / 2;
    moveTo(kRestAt.x, kRestAt.y);
    setArea(kRestW, kRestH);
    touchable = false;
}

void GuideMovie::setArea(double w, double h) {
    arrow_->moveTo(w / 2, -10);
    corners_[0]->moveTo(0, 0);
    corners_[1]->moveTo(w - 2 * cw_, 0);
    corners_[2]->moveTo(0, h - 2 * ch_);
    corners_[3]->moveTo(w - 2 * cw_, h - 2 * ch_);
}

}  // namespace orl::game
