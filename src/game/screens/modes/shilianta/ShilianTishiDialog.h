#pragma once
// The trial tower's reset confirmation: a dim, a framed question and the
// buttons "确定", which resets, and "取消". It releases itself.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class MyButton;

class ShilianTishiDialog : public Node {
public:
    static constexpr const char* kMessage = "是否消耗100钻石进行刷新？刷新后将从第一层重新开始";

    explicit ShilianTishiDialog(std::function<void()> onConfirm);
    MyButton& confirm() { return *confirm_; }
    MyButton& cancel() { return *cancel_; }

private:
    MyButton* confirm_ = nullptr;
    MyButton* cancel_ = nullptr;
};

}  // namespace orl::game
