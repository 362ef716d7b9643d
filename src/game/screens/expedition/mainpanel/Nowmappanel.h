#pragma once
// One map card of the map chooser: the card picture, the map's name and chapter,
// the power it asks for, the you-are-here mark on the current map and a veil over
// maps not reached yet. A tap that is no drag asks to move the expedition there.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class Image;
}

namespace orl::game {

class Nowmappanel : public Node {
public:
    static constexpr double kCardWidth = 470, kCardHeight = 170;
    static constexpr double kTapSlack = 10;

    // The power that map n asks for: the n-th row of the power table, 0 past it.
    static std::int32_t requiredPower(int map);
    // The number of rows of the power table.
    static int powerRows();
    static std::string refusal(std::int32_t required);

    Nowmappanel(int map, std::function<void()> changed);
    void initAssets();

    int getId() const { return map_; }
    std::int32_t required() const { return required_; }
    void setIn();
    void overIn();
    void hideMengban();
    bool marked() const;
    bool veiled() const;
    Rect contentBounds() const override;

private:
    void onTouch(TouchEvent& e);
    void tapped();

    int map_;
    std::int32_t required_;
    std::function<void()> changed_;
    double pressY_ = 0;
    Node* parts_;
    Image* mark_ = nullptr;
    Image* veil_ = nullptr;
};

}  // namespace orl::game
