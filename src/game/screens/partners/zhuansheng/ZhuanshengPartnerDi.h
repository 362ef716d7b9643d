#pragma once
// One side's card of the inheritance screen: the partner's tier frame,
// animation and name, and its power, level, strengthening and break-through
// now and after the inheritance.

#include <array>
#include <optional>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class ZhuanshengPartnerDi : public Node {
public:
    static constexpr double kWidth = 660, kHeight = 300;

    explicit ZhuanshengPartnerDi(bool isOut);

    void update(const Partener& mine, const std::optional<Partener>& other);
    // The predicted power of the heir after taking the giver's growth.
    static std::int64_t getNewZhanli(const Partener& giver, const Partener& heir);
    // The power the heir's break-throughs add, and the share its strengthening adds.
    static std::int64_t getTupo(int heirTemplate, int breach);
    static double getQianhuaBi(int strengthen);

    // Row k (power, level, strengthening, break-through): now and after.
    const std::string& now(int k) const;
    const std::string& after(int k) const;
    const std::string& nameText() const;

private:
    bool isOut_;
    Node* backdrop_;
    Handle<Node> figure_;
    TextField* name_;
    std::array<TextField*, 4> now_{};
    std::array<TextField*, 4> after_{};
};

}  // namespace orl::game
