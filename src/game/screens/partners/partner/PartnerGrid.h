#pragma once
// The scrolling grid of partner cells that the resting-partner picker and the
// inheritance chooser share: seven cells of 75 px to a row over a tile each,
// seen through a window of nine rows, scrolling only past 63 cells.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"
#include "uicontrol/DragList.h"

namespace orl::game {

class SmallPartner;

class PartnerGrid : public Node {
public:
    static constexpr int kColumns = 7, kVisibleCells = 63;
    static constexpr double kPitch = 75, kWindowW = 540, kWindowH = 675;

    explicit PartnerGrid(std::function<void(const Partener&)> chosen);

    // Lays one tile per id; they stay while the cells are rebuilt.
    void layTiles(int count);
    // Builds the cells anew for these ids and keeps the scroll within range.
    void setCells(const std::vector<std::string>& ids);
    // Unmarks every cell but the one of this id.
    void markOnly(const std::string& id);
    const std::vector<SmallPartner*>& cells() const { return cells_; }
    double scroll() const;
    // The lowest scroll offset for the cells held: -rows × 75.
    double lowest() const;

private:
    std::function<void(const Partener&)> chosen_;
    Node* content_;
    Node* cellLayer_;
    std::vector<SmallPartner*> cells_;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
