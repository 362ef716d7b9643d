#pragma once
// The scrolling notice bar: one line that runs from right to left across the
// upper part of the screen. It shows each text at most once in a run, and never a
// text that is part of one it has shown; a new text replaces the one on its way.
// With the player-got flag the text is shown in four parts split at blanks: the
// lead word, the player's name, the message and the goods.

#include <array>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
class Timer;
}  // namespace orl

namespace orl::game {

class TishiBar : public Node {
public:
    static constexpr double kTickMs = 50;
    static constexpr double kStep = 5;
    static constexpr double kStartX = 700;
    static constexpr double kEndX = -600;

    TishiBar();

    void showTishi(const std::string& text, bool playerGot);

    // Everything shown so far, each text followed by ",".
    const std::string& record() const { return record_; }
    bool scrolling() const;
    // The parts: lead word, name, main text, goods.
    const TextField& part(int i) const { return *parts_[static_cast<std::size_t>(i)]; }

private:
    void tick();

    std::array<TextField*, 4> parts_{};
    std::string record_;
    Timer* timer_;
};

}  // namespace orl::game
