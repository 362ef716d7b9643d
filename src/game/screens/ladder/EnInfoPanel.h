#pragma once
// A ladder opponent's card: figure, name, rank and power, with its fight
// button. The card keeps its own copy of the opponent it shows, so that a later
// reply cannot make it fight someone else.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class EnInfoPanel : public Node {
public:
    // The opponent list: template id, name, rank, power, user id.
    using Fight = std::function<void(const std::vector<std::string>& opponent, int index)>;
    EnInfoPanel(std::vector<std::string> opponent, int index, Fight fight);
    void resetPanel(std::vector<std::string> opponent);
    int mySort() const;
    const std::vector<std::string>& opponent() const { return opponent_; }

private:
    std::vector<std::string> opponent_;
    int index_;
    Fight fight_;
    Node* figure_;
    TextField* name_;
    TextField* rank_;
    TextField* power_;
};

}  // namespace orl::game
