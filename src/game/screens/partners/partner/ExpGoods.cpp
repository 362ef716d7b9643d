/*
 * Draws one item tile from a picture and a count label, and hands the tile itself to the owner's
 * callback when a touch on it ends. The number on the label and the stored count change together
 * in setNum.
 */
#include "screens/partners/partner/ExpGoods.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "screens/partners/PartnerArt.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr double kTile = 105;
constexpr int kRim = 0x3A2418;
}  // namespace

// The goods id is the base plus the index, so index 3 gives 1213, and the id's digits also name
// the picture.
ExpGoods::ExpGoods(int index, std::int32_t count, std::function<void(ExpGoods&)> info) : goodsId_(kFirstGoods + index) {
    name = "ExpGoods";
    auto& tile = add<Image>(sharedTexture("partnermovbg"));
    tile.setSize(kTile, kTile);
    auto& goods = partners::picture(*this, std::to_string(goodsId_), 0, 0);
    goods.moveTo((kTile - goods.drawWidth()) / 2, (kTile - goods.drawHeight()) / 2);
    num_ = &partners::label(*this, {0, kTile - 34, kTile - 10, 30}, "", TextStyle(24, 0xFFFFFF).right().bold());
    // White on the light tile needs a dark rim.
    num_->filters.push_back(Filter::glow(Color::rgb(kRim), 2, 2, 4));
    // Has to follow the creation of the label, because setNum writes through num_.
    setNum(count);
    listen(touch(), [this, info = std::move(info)](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Ended && info) info(*this);
    });
}

void ExpGoods::setNum(std::int32_t count) {
    count_ = count;
    num_->setText(std::to_string(count));
}

}  // namespace orl::game
