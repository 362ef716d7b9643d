#pragma once
// The pieces of the ranking screen: a board tab, a board row, and a prize cell.

#include <functional>
#include <string>

#include "foundation/date/Records.h"
#include "platform/display/Node.h"

namespace orl::game {

// One tab of the strip; a tap that ends within 10 across of where it began chooses it.
class TitleImg : public Node {
public:
    TitleImg(int index, std::function<void(int)> choose);
    void Touched();
    void unTouched();
    bool chosen() const;

private:
    Node* frame_;
};

// One row of a board, with the value icon of its tab.
class ZhizunRole : public Node {
public:
    ZhizunRole(const PaihangBangData& record, int tab);
};

// One prize cell: the goods picture with its short count across its foot.
class PaihangGoods : public Node {
public:
    PaihangGoods(const std::string& goodsId, std::int64_t count);
    static constexpr double kWidth = 90;
};

// The six boards by tab: code, tab picture, value icon, the text when unranked.
struct ZhizunBoard {
    const char* code;
    const char* tab;
    const char* icon;
    const char* unranked;
};
const ZhizunBoard& zhizunBoard(int tab);

}  // namespace orl::game
