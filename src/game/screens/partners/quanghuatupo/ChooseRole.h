#pragma once
// A thumbnail of the strengthening screen's partner strip: the partner's
// animation on a slot tile, framed in gold while chosen.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class ChooseRole : public Node {
public:
    static constexpr double kSize = 72;

    ChooseRole(const std::string& partnerId, std::function<void(const std::string&)> choose);

    const std::string& getName() const { return name_; }
    int getBid() const { return bid_; }
    const std::string& getPid() const { return pid_; }
    void choosed();
    void unchoosed();
    bool isChosen() const;

private:
    std::string pid_, name_;
    int bid_ = 0;
    std::function<void(const std::string&)> choose_;
    Node* frame_;
    double startX_ = 0;
};

}  // namespace orl::game
