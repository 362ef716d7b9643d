#pragma once
// One entry of the server chooser: the entry backdrop, an icon and the server's
// name. A touch that ends less than 10 px above or below where it began chooses
// the server; a drag chooses nothing.

#include <functional>

#include "foundation/date/Records.h"
#include "platform/display/Node.h"

namespace orl::game {

class SeverBanner : public Node {
public:
    static constexpr double kTapSlop = 10;

    SeverBanner(const TextureRegion& backdrop, const TextureRegion& icon, ServerData server,
                std::function<void(const ServerData&)> choose);

    const ServerData& server() const { return server_; }

private:
    ServerData server_;
    std::function<void(const ServerData&)> choose_;
    double beganY_ = 0;
};

}  // namespace orl::game
