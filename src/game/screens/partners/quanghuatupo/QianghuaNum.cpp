#include "screens/partners/quanghuatupo/QianghuaNum.h"

#include "screens/partners/PartnerArt.h"

namespace orl::game {

namespace {
// Large enough that digits 25 px apart read as one number, not as spaced letters.
constexpr double kDigitScale = 0.95;
}  // namespace

QianghuaNum::QianghuaNum() {
    name = "QianghuaNum";
    touchable = false;
    digits_ = &add<Node>();
}

double QianghuaNum::startOf(std::int64_t num) {
    if (num < 100) return 0;
    if (num < 10000) return 2 * kPitch;
    if (num < 1000000) return kPitch;
    return 0;
}

void QianghuaNum::showNumer(std::int64_t num) {
    digits_->removeChildren();
    shown_ = std::to_string(num);
    double x = startOf(num);
    for (char c : shown_) {
        partners::picture(*digits_, std::string(1, c), x, 0, kDigitScale);
        x += kPitch;
    }
}

}  // namespace orl::game
