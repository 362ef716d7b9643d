/*
 * Holds the state of a carousel window: the number of the front item, pointers to its display
 * children and two retry helpers for replies. The public calls turn, tap, level up and reset,
 * while the accessors expose the children for reading. Those accessors dereference their pointers
 * without a check, so they may be used only once the children have been set.
 */
#pragma once
// Team equipment (panel 13): five team-wide stats on a carousel, each levelled
// with gold and gems; every turn asks the server for the front stat's figures.

#include <array>
#include <string>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
class TextField;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class SocketData;
class MyButton;
class Tuanduibtn;

class TuanduiMainWin : public Node {
public:
    static constexpr int kStats = 5;
    static constexpr int kMaxGemNeed = 50;

    TuanduiMainWin();

    void turnLeft();
    void turnRight();
    void tapItem(int place);
    void levelUp();
    void resetPanel();

    // The gold cost as shown: above 1000 in thousands, without trailing zeros.
    static std::string costText(std::int64_t cost);

    int front() const { return front_; }
    Tuanduibtn& item(int index) const { return *items_[static_cast<std::size_t>(index)]; }
    const TextField& goldCost() const { return *goldCost_; }
    const TextField& gemCost() const { return *gemCost_; }
    const Image& gemImage() const { return *gemImage_; }
    const TextField& leftLevel() const { return *leftLevel_; }
    const TextField& leftBonus() const { return *leftBonus_; }
    const TextField& rightLevel() const { return *rightLevel_; }
    const TextField& rightBonus() const { return *rightBonus_; }
    const TextField& teamValue(int i) const { return *values_[static_cast<std::size_t>(i)]; }
    // Grades count from 1: grade 1 reads slot 0 and grade 5 slot 4. A grade of 0 would turn into a
    // huge index.
    const TextField& gemCount(int grade) const { return *gems_[static_cast<std::size_t>(grade - 1)]; }
    MyButton& levelUpButton() const { return *lvup_; }
    MyButton& helpButton() const { return *help_; }
    // Any count above zero reads as suspended, so tapping is reported free again only when the
    // count is back at zero.
    bool tapSuspended() const { return suspended_ > 0; }

private:
    void enterCheck();
    void fill();
    void draw(SocketData& m);
    // Gem needs outside 0 to kMaxGemNeed mark a damaged reply.
    static bool figuresOutOfRange();
    void view();
    void relay();
    void onTouch(TouchEvent& e);

    FunctionNomaTop* top_ = nullptr;
    // Sized by kStats like values_, so one index from 0 to 4 fits both.
    std::array<Tuanduibtn*, kStats> items_{};
    std::array<TextField*, kStats> values_{};
    std::array<TextField*, 5> gems_{};
    TextField* goldCost_ = nullptr;
    TextField* gemCost_ = nullptr;
    Image* gemImage_ = nullptr;
    TextField* leftLevel_ = nullptr;
    TextField* leftBonus_ = nullptr;
    TextField* rightLevel_ = nullptr;
    TextField* rightBonus_ = nullptr;
    MyButton* lvup_ = nullptr;
    MyButton* help_ = nullptr;
    MyButton* turnLeft_ = nullptr;
    MyButton* turnRight_ = nullptr;
    int front_ = 0;
    ReplyRetry enterRetry_;
    // A reply counts as short whenever figuresOutOfRange() says so, whatever flag is passed in.
    // That check is static, so the lambda captures no window.
    ReplyRetry figuresRetry_{{.shortWhen = [](bool) { return figuresOutOfRange(); }, .goOnWhenSpent = false}};
    int suspended_ = 0;
    bool tapBegan_ = false;
    bool built_ = false;
};

}  // namespace orl::game
