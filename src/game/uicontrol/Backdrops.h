#pragma once
// Four fixed backdrops made of frames and strips: the dismissal window's, the
// formation screen's, the partner view's, and the chat window's.

#include "platform/display/Node.h"

namespace orl::game {

// A "baidi" frame 621 × 137 with a strip 475 wide over its upper part.
class Infobg : public Node {
public:
    Infobg();
};

// A "baidi" frame 700 × 200 with a strip 516 wide over each half.
class Infobg2 : public Node {
public:
    Infobg2();
};

// A "baidi" frame 621 × 137 with a strip 611 wide over its upper part.
class Infobg3 : public Node {
public:
    Infobg3();
};

// The chat window's backdrop: the outer frame, the inner frame, the message area
// and the input line.
class TalkBg : public Node {
public:
    static constexpr double kWidth = 512;
    TalkBg();
};

}  // namespace orl::game
