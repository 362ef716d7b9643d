#pragma once
// The panel of one member, shared by the members tab and the position and
// transfer windows: the guard on its frame, the name, power, position,
// contribution and last login.

#include <string>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class MemberPanel : public Node {
public:
    static constexpr double kW = 700, kH = 176;
    struct Shown {
        int guard = 0;
        std::string name, power, position, offer, seen;
    };

    MemberPanel();
    void show(const Shown& s);
    const std::string& text(int item) const;  // 0 name, 1 power, 2 position, 3 contribution, 4 last login
    Node* guardClip() const;

private:
    Node* clip_;
    TextField* texts_[5]{};
};

}  // namespace orl::game
