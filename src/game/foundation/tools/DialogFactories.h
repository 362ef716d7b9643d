#pragma once
// Dialogs that lower floors open but a higher floor builds: the recharge dialog,
// opened from every top bar. The floor that has the class fills the maker.

#include <functional>
#include <memory>

namespace orl {
class Node;
}

namespace orl::game::DialogFactories {

// Builds a new recharge dialog; empty until the services floor registers it.
inline std::function<std::unique_ptr<Node>()> makeChongzhiMain;

}  // namespace orl::game::DialogFactories
