#pragma once
// The own guild's tab: the player's guard partner, position, power and
// contribution, the donation button, the notice with its edit button for the
// leaders, the red packets, and the eight guild function buttons.

#include <array>
#include <functional>

#include "screens/guild/BasicPanel.h"

namespace orl {
class TextField;
}

namespace orl::game {

class MyButton;
class YaosaiLogo;

// One guild function button: the logo of mode id 201 + its index; it shrinks
// while held and runs its function when the touch ends.
class FunctionBtn : public Node {
public:
    static constexpr double kShrinkStep = 2;
    static constexpr double kShrinkLimit = 10;

    explicit FunctionBtn(int type);
    int btnType() const { return btnType_; }
    const YaosaiLogo& logo() const { return *logo_; }

private:
    void run();

    int btnType_;
    YaosaiLogo* logo_;
    double builtW_ = 0, builtH_ = 0;
    bool shrinking_ = false;
};

class Mygonghui : public BasicPanel {
public:
    Mygonghui(Node& adds, std::function<void()> fun);

    void afterjuanxian();
    void afterGonggaoChange();
    void updateChuzhan(int bid);

    bool built() const { return built_; }
    const std::string& positionText() const;
    const std::string& bonusText() const;
    const std::string& noticeText() const;
    bool editShown() const;
    Node* guardClip() const;
    int guardShown() const { return guardShown_; }
    FunctionBtn* function(int index) const { return functions_[static_cast<std::size_t>(index)]; }

private:
    void build();
    void setDate();
    void donate();

    std::function<void()> setTitleFun_;
    bool built_ = false;
    Node* guard_ = nullptr;
    int guardShown_ = 0;
    TextField* position_ = nullptr;
    TextField* power_ = nullptr;
    TextField* bonus_ = nullptr;
    TextField* notice_ = nullptr;
    MyButton* edit_ = nullptr;
    std::array<FunctionBtn*, 8> functions_{};
};

}  // namespace orl::game
