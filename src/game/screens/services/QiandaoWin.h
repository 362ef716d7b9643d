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

namespace services {
class PictureLayer;
}

class QiandaoWin : public Node {
public:
    static constexpr int kCells = 15;
    static constexpr int kMaxQueries = 3;

    struct Cell {
        const char* goods;
        const char* count;
    };
    // The goods and count of each cell, fixed in the client.
    static constexpr std::array<Cell, kCells> SignInRewardTable{{{"1629", "1"},
                                                                 {"1606", "50000"},
                                                                 {"1605", "50"},
                                                                 {"1608", "10"},
                                                                 {"1606", "500000"},
                                                                 {"1627", "50"},
                                                                 {"1630", "1"},
                                                                 {"1605", "80"},
                                                                 {"1615", "1"},
                                                                 {"1610", "1"},
                                                                 {"1606", "2000000"},
                                                                 {"1318", "1"},
                                                                 {"1601", "350"},
                                                                 {"1631", "1"},
                                                                 {"1627", "100"}}};

    QiandaoWin();

    bool built() const { return built_; }
    bool isSigned() const { return signed_; }
    int stampCount() const { return stampCount_; }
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
    void stamp(int cell);

    int queries_ = 0;
    bool built_ = false;
    bool signed_ = false;
    bool signing_ = false;
    int stampCount_ = 0;
    int today_ = -1;
    Rect todayRect_{};
    services::PictureLayer* stamps_ = nullptr;
    Node* glow_ = nullptr;
    TextField* tip_ = nullptr;
};

}  // namespace orl::game
