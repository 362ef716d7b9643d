#pragma once
// The experience-item popup over the partner details: eight item tiles, a hint
// that names the chosen item, and a use button that spends one item a press.

#include <array>
#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class ExpGoods;
class MyButton;

class ExpGoodsUseWin : public Node {
public:
    static constexpr int kKinds = 8;

    ExpGoodsUseWin(const std::string& partnerId, std::function<void()> onClose);

    ExpGoods& tile(int k) { return *tiles_[static_cast<std::size_t>(k)]; }
    MyButton& useButton() { return *use_; }
    MyButton& closeButton() { return *close_; }
    const std::string& hint() const;
    int chosenGoods() const { return chosenId_; }

private:
    void choose(ExpGoods& tile);
    void useGoods();
    void reFreshPanel();
    void close();
    static std::int32_t countOf(int k);

    std::string partnerId_;
    std::function<void()> onClose_;
    std::array<ExpGoods*, kKinds> tiles_{};
    TextField* hint_;
    MyButton* use_;
    MyButton* close_;
    int chosenId_ = 0;
    std::int32_t chosenCount_ = 0;
};

}  // namespace orl::game
