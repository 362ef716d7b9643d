/*
 * Stacks a backing, a frame, the goods picture and an outlined count in one untouchable tile,
 * placing each layer by the side length of the backing.
 */
#include "screens/battle/GoodsSprtie.h"

#include <string>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TileCount.h"

namespace orl::game {

namespace {
constexpr double kBackScale = 1.5;
constexpr double kFrameScale = 1.65;
constexpr double kCell = 96 * kBackScale;
constexpr double kIconSize = 100;
constexpr double kCountWidth = 120;
constexpr double kCountHeight = 30;
constexpr double kCountSize = 24;
constexpr double kCountInset = 12;
constexpr std::uint32_t kOutline = 0x3A2412;
}  // namespace

GoodsSprtie::GoodsSprtie(std::int32_t goodsId, std::int64_t count) : id_(goodsId), count_(count) {
    name = "GoodsSprtie";
    touchable = false;
    auto& back = add<Image>(sharedTexture("partnermovbg"));
    back.setScale(kBackScale);
    // A backing with no drawn width falls back to 144, so the layers above still have a cell to
    // sit in.
    const double side = back.drawWidth() * kBackScale > 0 ? back.drawWidth() * kBackScale : kCell;
    auto& frame = add<Image>(sharedTexture("kuang_hui"));
    frame.setScale(kFrameScale);
    const double frameSide = frame.drawWidth() * kFrameScale;
    // Centred on the backing; a frame wider than it gets a negative offset, as 165 on 144 gives
    // -10.5.
    frame.moveTo((side - frameSide) / 2, (side - frameSide) / 2);
    auto& icon = add<Image>(sharedTexture(std::to_string(goodsId)));
    icon.setSize(kIconSize, kIconSize);
    icon.moveTo((side - kIconSize) / 2, (side - kIconSize) / 2);
    TextFormat f;
    f.size = kCountSize;
    f.bold = true;
    f.align = TextFormat::Align::Right;
    f.wrap = false;
    auto& text = add<TextField>(kCountWidth, kCountHeight, tileCount(count), f);
    // On a side of 144 the box starts at 12, 102, which leaves 12 free at the right and bottom.
    text.moveTo(side - kCountWidth - kCountInset, side - kCountHeight - kCountInset);
    text.filters.push_back(Filter::glow(Color::rgb(kOutline), 3, 3, 2));
}

}  // namespace orl::game
