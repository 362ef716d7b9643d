#pragma once
// The bag's slot-opening confirm: five more cells for 100 diamonds, taken from
// the player's diamonds before the request.

#include "platform/display/Node.h"

namespace orl::game {

class PackagePanel;
class UIButton;

class OpenShow : public Node {
public:
    static constexpr int kPrice = 100;

    explicit OpenShow(PackagePanel& bag);

    void showOpen();
    void sureOpen();
    void cancel();

    UIButton& confirmButton() const { return *confirm_; }
    UIButton& cancelButton() const { return *cancel_; }

private:
    void afterOpen();

    PackagePanel& bag_;
    UIButton* confirm_ = nullptr;
    UIButton* cancel_ = nullptr;
};

}  // namespace orl::game
