/*
 * Shows a list of partner ids as cells in a clipped window that scrolls by dragging. Tiles and
 * cells both hang under one content node, so moving that node scrolls them together. setCells
 * replaces only the cell layer and leaves the tiles in place. layTiles, when used, has to come
 * before setCells: it makes a new cell layer above the tiles, and cells built earlier would stay
 * behind in the old one.
 */
#include "screens/partners/partner/PartnerGrid.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "screens/partners/PartnerArt.h"
#include "screens/partners/partner/SmallPartner.h"
#include "uicontrol/SharedTextures.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
constexpr int kNoteColour = 0x8A6A4A;
}  // namespace

PartnerGrid::PartnerGrid(std::function<void(const Partener&)> chosen) : chosen_(std::move(chosen)) {
    name = "PartnerGrid";
    setClipRect(Rect{0, 0, kWindowW, kWindowH});
    // A see-through floor, so that a touch on a place without a cell still lands on the grid.
    add<ColorRect>(kWindowW, kWindowH, Color::rgb(0, 0));
    content_ = &add<Node>();
    cellLayer_ = nullptr;
    // Only a list longer than the window scrolls.
    drag_ = std::make_unique<DragList>(*this, *this, *content_,
                                       DragList::Options{.bound = DragList::between([this] { return lowest(); }, 0),
                                                         .canDrag = [this](const TouchEvent&) {
                                                             return static_cast<int>(cells_.size()) > kVisibleCells;
                                                         }});
}

void PartnerGrid::layTiles(int count) {
    const TextureRegion tile = sharedTexture("partnermovbg");
    auto& tiles = content_->add<QuadBatch>(tile.texture);
    tiles.touchable = false;
    // Tile 9 falls in column 2 of row 1, at (150, 75).
    for (int i = 0; i < count; ++i)
        tiles.addQuad(tile, Rect{(i % kColumns) * kPitch, (i / kColumns) * kPitch, kPitch, kPitch});
    cellLayer_ = &content_->add<Node>();
}

void PartnerGrid::setCells(const std::vector<std::string>& ids) {
    if (!cellLayer_) cellLayer_ = &content_->add<Node>();
    // cells_ points at children of this layer, so the two are emptied together to leave no
    // dangling pointers.
    cellLayer_->removeChildren();
    cells_.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto& cell = cellLayer_->add<SmallPartner>(ids[i], chosen_);
        cell.moveTo(static_cast<double>(i % kColumns) * kPitch, static_cast<double>(i / kColumns) * kPitch);
        cells_.push_back(&cell);
    }
    // A short list says what it holds under its last row; an empty one says there is nothing.
    const int n = static_cast<int>(ids.size());
    // The division rounds up to whole rows: 10 cells make 2 rows and a bottom of 150.
    const double rowsBottom = ((n + kColumns - 1) / kColumns) * kPitch;
    TextFormat f = TextStyle(20, kNoteColour).centred().bold();
    if (n == 0)
        partners::label(*cellLayer_, {0, kWindowH / 2 - 20, kWindowW, 40}, "没有休息中的伙伴", f);
    else if (n <= kVisibleCells - kColumns)
        partners::label(*cellLayer_, {0, rowsBottom + 14, kWindowW, 30},
                        "共" + std::to_string(n) + "名休息中的伙伴，点击查看详情", f);
    // A shorter list may no longer reach the old offset, which would leave the window showing
    // blank space.
    content_->y = std::clamp(content_->y, lowest(), 0.0);
}

// Only clears marks; the cell with this id is left as it is, not marked here.
void PartnerGrid::markOnly(const std::string& id) {
    for (SmallPartner* c : cells_)
        if (c->getPartnerid() != id) c->backtexture();
}

double PartnerGrid::scroll() const {
    return content_->y;
}

// Zero while the cells fit the window; the 64th cell opens a tenth row and gives -75. It is never
// positive, which the clamp in setCells relies on.
double PartnerGrid::lowest() const {
    const int n = static_cast<int>(cells_.size());
    if (n <= kVisibleCells) return 0;
    return -((n - kVisibleCells) / kColumns + 1) * kPitch;
}

}  // namespace orl::game
