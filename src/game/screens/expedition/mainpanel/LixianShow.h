#pragma once
// The offline-gains popup: what the partners earned while the player was away,
// the gold first, then the experience, then each item, one step per touch. It
// changes no count of the player model. When the last step is touched away it
// releases itself and, on the first showing of a day, opens the announcement.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
class MovieClip;
class TextField;
}  // namespace orl

namespace orl::game {

class LixianShow : public Node {
public:
    static constexpr double kDimAlpha = 0.75;
    static constexpr int kMonthCardGoods = 1605;
    static constexpr int kMonthCardCount = 100;

    struct Item {
        std::string goodsId;
        std::string name;
        std::int64_t count = 0;
    };
    // The items of an items text and an extra entry, as the popup lists them.
    static std::vector<Item> itemsOf(const std::string& itemsText, const std::string& extra);

    // showGonggao opens the announcement dialog on the day's first close.
    explicit LixianShow(std::function<void()> showGonggao = {});

    int step() const { return step_; }
    int lastStep() const { return lastStep_; }
    const std::vector<Item>& items() const { return items_; }
    const std::string& amountText() const;
    const std::string& pictureName() const { return pictureName_; }

private:
    void show();
    void close();

    std::int32_t gold_ = 0, exp_ = 0;
    std::vector<Item> items_;
    int step_ = 1;
    int lastStep_ = 2;
    std::function<void()> showGonggao_;
    Image* picture_ = nullptr;
    TextField* amount_ = nullptr;
    MovieClip* effect_ = nullptr;
    std::string pictureName_;
};

}  // namespace orl::game
