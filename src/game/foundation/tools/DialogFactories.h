#pragma once
// Dialogs that a screen opens but another feature builds: the recharge dialog,
// opened from every top bar, the main screen's service dialogs and the bag. The
// feature that has the class fills the maker.

#include <functional>
#include <memory>

namespace orl {
class Node;
}

namespace orl::game::DialogFactories {

// Builds a new recharge dialog; empty until the services floor registers it.
inline std::function<std::unique_ptr<Node>()> makeChongzhiMain;

// The player services' dialogs that the main screen lays over itself.
inline std::function<std::unique_ptr<Node>()> makeQiandaoWin;
inline std::function<std::unique_ptr<Node>()> makeYouxiangMain;
inline std::function<std::unique_ptr<Node>()> makeShezhiWin;
inline std::function<std::unique_ptr<Node>()> makeGonggaoPanel;

// The partner template card for a template id, placed by its caller; empty until
// the partner screens register it.
inline std::function<std::unique_ptr<Node>(int templateId)> makeBsicRoleShow;

// Opens the one bag over a screen (built on first use, else asked to refresh).
inline std::function<void(Node& over)> openPackagePanel;

}  // namespace orl::game::DialogFactories
