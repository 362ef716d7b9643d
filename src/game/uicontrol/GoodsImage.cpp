/*
 * Builds an item cell in layers: the background first, then, for a cell with goods, a picture
 * button and its count. A tap on the picture passes the cell's goods id, slot and count to the
 * bag. The values are fixed at construction, so a changed count needs a new cell.
 */
#include "uicontrol/GoodsImage.h"

#include <string>

#include "foundation/tools/GameConst.h"
#include "platform/display/TextField.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr const char* kBackground = "partnermovbg";
// (110 - 90) / 2 = 10 on each side centres the picture in the cell.
constexpr double kInset = (GoodsImage::kCellSize - GoodsImage::kPictureSize) / 2;
constexpr Rect kCountBox{4, 76, 98, 30};
constexpr int kCountColour = 0xFFFFFF;
constexpr int kCountOutline = 0x3B2414;
// Lives as long as the program, so countText can return a reference to it when the cell has no
// text field.
const std::string kNoText;
}  // namespace

GoodsImage::GoodsImage(bool hasGoods, std::int32_t goodsId, std::int32_t count, int slotIndex)
    : goodsId_(goodsId), count_(count), slotIndex_(slotIndex), hasGoods_(hasGoods) {
    name = "GoodsImage";
    auto& bg = add<Image>(sharedTexture(kBackground));
    bg.setSize(kCellSize, kCellSize);
    bg.touchable = false;
    // picture_ and countText_ stay null from here on, so code that uses them must check first.
    if (!hasGoods) return;

    picture_ = &add<MyButton>(sharedTexture(std::to_string(goodsId)), whileAlive([this] { tapped(); }));
    picture_->name = "goods" + std::to_string(goodsId);
    picture_->image().setSize(kPictureSize, kPictureSize);
    picture_->moveTo(kInset, kInset);
    picture_->touchable = slotIndex != kDisplayOnly;

    TextFormat f;
    f.size = 22;
    f.bold = true;
    f.color = Color::rgb(kCountColour);
    f.align = TextFormat::Align::Right;
    f.wrap = false;
    countText_ = &add<TextField>(kCountBox.w, kCountBox.h, std::to_string(count), f);
    countText_->filters.push_back(Filter::glow(Color::rgb(kCountOutline), 2, 2, 4));
    countText_->moveTo(kCountBox.x, kCountBox.y);
    // The count overlaps the picture's lower part; touches there must reach the button beneath.
    countText_->touchable = false;
}

const std::string& GoodsImage::countText() const {
    return countText_ ? countText_->text() : kNoText;
}

void GoodsImage::tapped() {
    if (slotIndex_ == kDisplayOnly) return;
    // Without a bag host the tap does nothing.
    if (BagHost* bag = GameConst::packagePanel.host()) bag->showGoods(goodsId_, slotIndex_, count_);
}

}  // namespace orl::game
