/*
 * Builds a mail's goods tile from back to front: the square, the goods picture centred on it, and
 * the count at the lower right.
 */
#include "screens/services/youxiang/GoodsSprite.h"

#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TileCount.h"

namespace orl::game {

GoodsSprite::GoodsSprite(std::int32_t goodsId, std::int64_t count) : count_(tileCount(count)) {
    add<Image>(sharedTexture("partnermovbg")).setSize(kSize, kSize);
    auto& picture = add<Image>(sharedTexture(std::to_string(goodsId)));
    picture.setSize(kPictureSize, kPictureSize);
    // Leaves a margin of (120 - 100) / 2 = 10 px on each side.
    picture.moveTo((kSize - kPictureSize) / 2, (kSize - kPictureSize) / 2);
    TextFormat f = services::format(22, 0xFFFFFF, TextFormat::Align::Right);
    f.bold = true;
    f.wrap = false;
    // The field ends at x = 108, so the right-aligned count stays 12 px inside the square.
    services::label(*this, {0, kSize - 34, kSize - 12, 30}, count_, f);
}

// Parses both texts and delegates; the count is read as 64-bit.
GoodsSprite::GoodsSprite(const std::string& goodsId, const std::string& count)
    : GoodsSprite(text::toInt(goodsId), text::toInt64(count)) {}

}  // namespace orl::game
