#pragma once
// The rules popup of a feature screen, by help code. It has no dim: outside its
// frames the screen beneath still takes touches. It releases itself.

#include <functional>

#include "platform/display/Node.h"

namespace orl::game {

class WanfaHelpWin : public Node {
public:
    WanfaHelpWin(std::function<void()> onClose, int helpCode);
    const std::string& rules() const { return rules_; }

private:
    std::function<void()> onClose_;
    std::string rules_;
};

}  // namespace orl::game
