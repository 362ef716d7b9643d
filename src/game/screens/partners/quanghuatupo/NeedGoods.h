#pragma once
// One material that a growth step needs: its picture, the count owned against
// the count needed, the diamonds its shortfall costs and how much of the stock
// it would use.

#include <cstdint>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class NeedGoods : public Node {
public:
    static constexpr int kShort = 0xFF0000, kEnough = 0x63E92D;

    NeedGoods(const std::string& materialId, std::int32_t need, std::int32_t owned);

    std::int64_t getZuanshineed() const { return price_; }
    std::int32_t getKouchu() const { return deduction_; }
    const std::string& materialId() const { return id_; }
    // How much of the stock and what is missing, without building a widget.
    static std::int32_t deductionOf(std::int32_t need, std::int32_t owned);
    static std::int64_t priceOf(const std::string& materialId, std::int32_t need, std::int32_t owned);

private:
    std::string id_;
    std::int64_t price_;
    std::int32_t deduction_;
};

}  // namespace orl::game
