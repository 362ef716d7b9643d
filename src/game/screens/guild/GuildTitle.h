#pragma once
// The title band of the guild's beast and shop screens: three counters read
// once, and the back button that returns to the guild screen.

#include <array>
#include <functional>
#include <string>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class UIButton;

class GuildTitle : public Node {
public:
    struct Counter {
        std::string icon;
        std::int64_t value;
    };
    GuildTitle(const std::array<Counter, 3>& counters, std::function<void()> onBack);
    const std::string& counterText(int i) const;
    UIButton& backButton() { return *back_; }

private:
    std::array<TextField*, 3> texts_{};
    UIButton* back_ = nullptr;
};

}  // namespace orl::game
