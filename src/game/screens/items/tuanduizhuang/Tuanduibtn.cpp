/*
 * Draws one item of a five-place ring and moves it from place to place. index_ stays fixed and
 * picks the picture and the label text, while place_ changes with each turn and picks the sizes
 * and label position. Both turns go through changePlace(), which ends in lay() to redraw. The
 * item's own position is not set here: offsetOf() gives the offset for a place.
 */
#include "screens/items/tuanduizhuang/Tuanduibtn.h"

#include <array>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/items/ItemsKit.h"
#include "uicontrol/Paging.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
struct Place {
    Point offset;
    double size, labelScale, labelTop;
};
// Place 0 is the front. Sizes fall from 270 there to 240 at places 1 and 4 and 210 at 2 and 3, so
// both sides of the ring match.
constexpr std::array<Place, 5> kRing = {{
    {{215, 140}, 270, 1.0, 240},
    {{430, 90}, 240, 0.8, 180},
    {{330, -20}, 210, 0.6, 160},
    {{150, -20}, 210, 0.6, 160},
    {{30, 90}, 240, 0.8, 180},
}};
constexpr std::array<const char*, 5> kNormal = {"zhanli1", "arr", "def", "miss", "win1"};
constexpr std::array<const char*, 5> kFront = {"zhanli_choose", "att_choose", "def_choose", "miss_choose",
                                               "win_choose"};
constexpr std::array<const char*, 5> kPrefixes = {"战力LV: ", "先攻LV: ", "护甲LV: ", "闪避LV: ", "霸体LV: "};
constexpr double kLabelW = 200, kLabelH = 50, kLabelLeft = 58;
constexpr int kGreen = 0x63E92D;

std::string levelOf(int index, const std::string& ZL, const std::string& XG, const std::string& HJ,
                    const std::string& SB, const std::string& BT) {
    // This order must match kPrefixes, because one index reads both: index 2 joins the third
    // prefix to HJ.
    const std::array<const std::string*, 5> all = {&ZL, &XG, &HJ, &SB, &BT};
    return kPrefixes[static_cast<std::size_t>(index)] + *all[static_cast<std::size_t>(index)];
}
}  // namespace

Point Tuanduibtn::offsetOf(int place) {
    // The second remainder makes negative places valid: -1 % 5 is -1, adding 5 gives 4, and 4 % 5
    // stays 4.
    return kRing[static_cast<std::size_t>(((place % kPlaces) + kPlaces) % kPlaces)].offset;
}

Tuanduibtn::Tuanduibtn(int index, const std::string& ZL, const std::string& XG, const std::string& HJ,
                       const std::string& SB, const std::string& BT)
    : index_(index), place_(index) {
    name = "Tuanduibtn";
    image_ = &add<Image>(sharedTexture(kNormal[static_cast<std::size_t>(index)]));
    image_->touchable = false;
    label_ = &items::addText(*this, kLabelLeft, 0, kLabelW, kLabelH, levelOf(index, ZL, XG, HJ, SB, BT),
                             TextStyle(28, kGreen).middle().bold(), true);
    // Needs image_ and label_, so it comes after both are created.
    lay();
}

void Tuanduibtn::lay() {
    const Place& p = kRing[static_cast<std::size_t>(place_)];
    // place_ chooses the list and index_ the entry: item 2 shows def_choose at the front and def
    // anywhere else.
    image_->setTexture(sharedTexture((place_ == 0 ? kFront : kNormal)[static_cast<std::size_t>(index_)]));
    image_->setSize(p.size, p.size);
    label_->setScale(p.labelScale);
    label_->y = p.labelTop;
}

void Tuanduibtn::turnLeft() {
    changePlace(1);
}

void Tuanduibtn::turnRight() {
    changePlace(-1);
}

void Tuanduibtn::changePlace(int k) {
    place_ = ringPlace(place_, k, kPlaces);
    lay();
}

void Tuanduibtn::updateInfo(const std::string& ZL, const std::string& XG, const std::string& HJ, const std::string& SB,
                            const std::string& BT) {
    // Replaces the text alone, so new levels leave the item's place and size as they are.
    label_->setText(levelOf(index_, ZL, XG, HJ, SB, BT));
}

const std::string& Tuanduibtn::label() const {
    return label_->text();
}

}  // namespace orl::game
