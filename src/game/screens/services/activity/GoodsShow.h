#pragma once
// The icon of one goods of an event tier: a partner's animation for a partner
// template, else the goods picture, with its count, and a tip with name and
// description while it is held.

#include <cstdint>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class GoodsShow : public Node {
public:
    static constexpr double kSize = 90;
    static constexpr std::int32_t kLastTemplate = 999;

    GoodsShow(std::int32_t goodsId, std::int64_t count);
    void update(std::int32_t goodsId, std::int64_t count);

    std::int32_t goodsId() const { return id_; }
    bool tipShown() const { return static_cast<bool>(tip_); }
    // The tip's description box height for a description.
    static double tipHeight(const std::string& info);

protected:
    void onDispose() override { hideTip(); }

private:
    void showTip();
    void hideTip();

    std::int32_t id_ = 0;
    Node* picture_ = nullptr;
    Node* clip_ = nullptr;
    TextField* count_ = nullptr;
    Handle<Node> tip_;
};

}  // namespace orl::game
