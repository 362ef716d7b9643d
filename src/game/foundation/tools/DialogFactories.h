#pragma once
// Dialogs that a screen opens but another feature builds: the recharge dialog,
// opened from every top bar, the main screen's service dialogs and chat pieces,
// the partner card, the formation and the bag. The feature that has the class
// fills the maker.

#include <functional>
#include <memory>
#include <string>

namespace orl {
class Node;
}

namespace orl::game {
class Partener;
}

namespace orl::game::DialogFactories {

// Builds a new recharge dialog; empty until the services floor registers it.
inline std::function<std::unique_ptr<Node>()> makeChongzhiMain;

// The player services' dialogs that the main screen lays over itself.
inline std::function<std::unique_ptr<Node>()> makeQiandaoWin;
inline std::function<std::unique_ptr<Node>()> makeYouxiangMain;
inline std::function<std::unique_ptr<Node>()> makeShezhiWin;
inline std::function<std::unique_ptr<Node>()> makeGonggaoPanel;

// The chat pieces of the main screen: the bullet-comment layer (a DanmuLayer),
// the bubble that opens the chat window, and the chat window (a ChatWindow).
inline std::function<std::unique_ptr<Node>()> makeDanmuWin;
inline std::function<std::unique_ptr<Node>(std::function<void()> onOpen)> makeQipao;
inline std::function<std::unique_ptr<Node>(std::function<void()> onClose)> makeTalkingWin;

// Whether a credit that the main screen claimed may lower the pending-purchase
// flag: not while another claim of this run is out or was refused. Empty until
// the player services register it.
inline std::function<bool()> rechargeMayLowerFlag;

// The partner template card for a template id, placed by its caller; empty until
// the partner screens register it.
inline std::function<std::unique_ptr<Node>(int templateId)> makeBsicRoleShow;

// The partner cell (a PartnerCell) for a partner id, whose tap hands the partner's
// record on; empty until the partner screens register it.
inline std::function<std::unique_ptr<Node>(const std::string& partnerId, std::function<void(const Partener&)> show)>
    makeSmallPartner;

// The goods description of the item screens (a GoodsTip); empty until they register it.
inline std::function<std::unique_ptr<Node>()> makeGoodsinfowin;

// The formation screen, opened from the ladder; empty until the partner screens register it.
inline std::function<std::unique_ptr<Node>()> makeNewBuzhen;

// Opens the one bag over a screen (built on first use, else asked to refresh).
inline std::function<void(Node& over)> openPackagePanel;

}  // namespace orl::game::DialogFactories
