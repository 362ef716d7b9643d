#pragma once
// The calls a screen makes into cells that another feature builds and hands over
// through its maker in DialogFactories: the partner cell of the partner screens,
// and the goods description of the item screens.

#include <string>

namespace orl::game {

// A partner cell in a grid: a tap marks it and hands its record to the owner.
class PartnerCell {
public:
    virtual ~PartnerCell() = default;
    virtual const std::string& getPartnerid() const = 0;
    // Takes the mark away (another cell was chosen).
    virtual void backtexture() = 0;
};

// The goods description that a tap on a goods picture shows for a while.
class GoodsTip {
public:
    virtual ~GoodsTip() = default;
    virtual void showGoods(int goodsId) = 0;
};

}  // namespace orl::game
