#pragma once
// The partner cell of the resting-partner picker and the inheritance chooser:
// the partner's animation in its tier frame; a tap marks it and hands its
// record to the owner.

#include <functional>
#include <string>

#include "foundation/date/Partener.h"
#include "foundation/tools/SharedCells.h"
#include "platform/display/Node.h"

namespace orl::game {

class SmallPartner : public Node, public PartnerCell {
public:
    static constexpr double kSize = 75;

    SmallPartner(const std::string& pid, std::function<void(const Partener&)> showFun);

    const std::string& getPartnerid() const override { return partnerid_; }
    void backtexture() override;
    bool chosen() const;

private:
    void touchCell(TouchEvent& e);

    std::string partnerid_;
    Partener partner_;
    std::function<void(const Partener&)> show_;
    Node* mark_;
    Point start_;
};

}  // namespace orl::game
