#pragma once
// One card of the raided-by list: who raided, with figure and power, how long
// ago, and what was taken.

#include <string>

#include "foundation/date/Summaries.h"
#include "platform/display/Node.h"

namespace orl::game {

class QiangduoPlayPanel : public Node {
public:
    explicit QiangduoPlayPanel(const RaidLogEntry& entry);
    const std::string& agoText() const { return ago_; }
    // The icon of a resource kind taken; empty for an unknown kind.
    static const char* iconOf(const std::string& kind);

private:
    std::string ago_;
};

}  // namespace orl::game
