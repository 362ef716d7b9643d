#pragma once
// The daily sign-in dialog: fifteen reward cells, the signed ones stamped and
// the next one glowing as today's, which a tap signs once.

#include <array>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class QiandaoWin : public Node {
public:
    static constexpr int kCells = 15;
    static constexpr int kMaxQueries = 3;

    struct Cell {
        const char* goods;
        const char* count;
    };
    static const std::array<Cell, kCells>& rewards();

    QiandaoWin();

    bool built() const { return built_; }
    bool isSigned() const { return signed_; }
    int stampCount() const { return stamps_; }
    int todayCell() const { return today_; }
    bool glowShown() const;
    // Today's cell in design space, empty when there is none.
    Rect todayArea() const;
    const std::string& tipText() const;

private:
    void ask();
    void build();
    void onTouch(TouchEvent& e);
    void signedBack();
    void stamp(Node& cell);

    int queries_ = 0;
    bool built_ = false;
    bool signed_ = false;
    bool signing_ = false;
    int stamps_ = 0;
    int today_ = -1;
    Rect todayRect_{};
    std::array<Node*, kCells> cells_{};
    Node* glow_ = nullptr;
    TextField* tip_ = nullptr;
};

}  // namespace orl::game
