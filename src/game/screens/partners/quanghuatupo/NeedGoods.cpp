/*
 * Works out what one material of a growth step takes from the stock and what its shortfall costs
 * in diamonds, then draws the picture with the owned and needed counts beneath it. Both results
 * are fixed at construction, and the growth screen adds them up.
 */
#include "screens/partners/quanghuatupo/NeedGoods.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/quanghuatupo/GrowthTables.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kPictureScale = 1.5;
constexpr double kWidth = 110;
}  // namespace

std::int32_t NeedGoods::deductionOf(std::int32_t need, std::int32_t owned) {
    return owned > need ? need : owned;
}

// Equal counts fall through to a shortfall of 0, which is also priced 0. Widening need before the
// subtraction keeps the sum in 64 bits.
std::int64_t NeedGoods::priceOf(const std::string& id, std::int32_t need, std::int32_t owned) {
    return owned > need ? 0 : growth::shortfallPrice(id, static_cast<std::int64_t>(need) - owned);
}

NeedGoods::NeedGoods(const std::string& materialId, std::int32_t need, std::int32_t owned)
    : id_(materialId), price_(priceOf(materialId, need, owned)), deduction_(deductionOf(need, owned)) {
    name = "NeedGoods";
    touchable = false;
    auto& pic = partners::picture(*this, materialId, 0, 0, kPictureScale);
    pic.moveTo((kWidth - pic.drawWidth() * kPictureScale) / 2, 0);
    const double below = pic.drawHeight() * kPictureScale + 4;
    const std::string needText = "/" + std::to_string(need);
    auto& needField = partners::label(*this, {0, below, kWidth, 30}, needText, TextStyle(22, 0xFFFFFF).right().bold());
    // The needed count is laid out first because the owned count, drawn in its own colour, must
    // end where the slash begins.
    const double needWidth = needField.textWidth();
    partners::label(*this, {0, below, kWidth - needWidth, 30}, std::to_string(owned),
                    TextStyle(22, need > owned ? kShort : kEnough).right().bold());
}

}  // namespace orl::game
