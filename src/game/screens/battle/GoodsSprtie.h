#pragma once
// One reward tile of the result screen: a framed goods picture with its count.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl::game {

class GoodsSprtie : public Node {
public:
    GoodsSprtie(std::int32_t goodsId, std::int64_t count);
    std::int32_t goodsId() const { return id_; }
    std::int64_t goodsNum() const { return count_; }

private:
    std::int32_t id_;
    std::int64_t count_;
};

}  // namespace orl::game
