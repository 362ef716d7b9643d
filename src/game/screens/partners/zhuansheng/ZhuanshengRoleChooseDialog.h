#pragma once
// The partner chooser of the inheritance screen: the resting partners but one,
// a strip with the tapped partner's details, and a confirm button. It asks for
// the roster first when the screen says so.

#include <functional>
#include <optional>
#include <string>

#include "foundation/date/Partener.h"
#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class MyButton;
class PartnerGrid;

class ZhuanshengRoleChooseDialog : public Node {
public:
    static constexpr Point kAt{10, 70};

    ZhuanshengRoleChooseDialog(std::function<void(const Partener&)> callback, const std::string& exceptId,
                               bool need2000);

    static std::string getXiuxiPartners();
    void showPartnerInfo(const Partener& partner);

    bool built() const { return grid_ != nullptr; }
    PartnerGrid* grid() const { return grid_; }
    MyButton* confirmButton() const { return confirm_; }
    MyButton* closeButton() const { return close_; }

private:
    void build();
    void confirm();

    std::function<void(const Partener&)> callback_;
    std::string exceptId_;
    std::optional<Partener> chosen_;
    PartnerGrid* grid_ = nullptr;
    MyButton* confirm_ = nullptr;
    MyButton* close_ = nullptr;
    Node* strip_ = nullptr;
    Handle<Node> figure_;
    TextField* name_ = nullptr;
    TextField* level_ = nullptr;
    TextField* skill_ = nullptr;
};

}  // namespace orl::game
