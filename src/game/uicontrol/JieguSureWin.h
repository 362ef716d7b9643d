#pragma once
// The confirm dialog before a costly step: a dim that takes every touch beneath,
// a framed question, a confirm and a close button. It releases itself.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class JieguSureWin : public Node {
public:
    JieguSureWin(const std::string& message, std::function<void()> onConfirm, std::function<void()> onClose = {});

private:
    void close();
    void confirm();
    std::function<void()> onConfirm_;
    std::function<void()> onClose_;
};

}  // namespace orl::game
