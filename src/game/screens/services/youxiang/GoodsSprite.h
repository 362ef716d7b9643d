#pragma once
// One attachment tile of a mail: the goods picture on its square and the count.

#include <cstdint>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class GoodsSprite : public Node {
public:
    static constexpr double kSize = 120, kPictureSize = 100;

    GoodsSprite(std::int32_t goodsId, std::int64_t count);
    GoodsSprite(const std::string& goodsId, const std::string& count);
    const std::string& countText() const { return count_; }

private:
    std::string count_;
};

}  // namespace orl::game
