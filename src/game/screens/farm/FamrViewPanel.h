#pragma once
// A raid target card of the drawer: the player's figure in a tier frame, name
// and power; a tap visits that player's farm.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class FamrViewPanel : public Node {
public:
    using Visit = std::function<void(bool isOther, const std::string& name, const std::string& userId)>;
    FamrViewPanel(Visit visit, std::string userId, const std::string& roleId, const std::string& power,
                  std::string playerName);
    const std::string& userId() const { return userId_; }
    // The frame picture of a role template's tier.
    static const char* frameOf(int templateId);

private:
    Visit visit_;
    std::string userId_, name_;
};

}  // namespace orl::game
