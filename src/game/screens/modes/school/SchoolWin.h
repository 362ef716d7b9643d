#pragma once
// The school game ("放学别走"): a figure with a health bar that the player hits by
// swiping across the screen, with an ordinary glove (free tries, 1 health) or a
// steel glove (3 health). Each hit asks the server, which answers with the tries
// left, an award and the health; a hit that empties the health knocks the figure
// out and shows its award large. The bag, the rules and the way back are here too.

#include <string>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "screens/modes/ModeParts.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
class MovieClip;
class TextField;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class MyButton;
class SchoolGoods;

class SchoolWin : public Node, public CounterHost {
public:
    static constexpr double kBandTop = 200, kBandBottom = 1100;
    static constexpr double kMinTurn = 100;
    static constexpr double kBarWidth = 456;
    static constexpr int kKnockOutFrame = 31, kAwardGoneFrame = 95, kKnockOutEnd = 147;
    static constexpr int kOrdinary = 0, kSteel = 1;

    SchoolWin();
    // The top bar's gold and diamonds again (after a credit of the goods notice or the bag).
    void resetTitle();
    void resetPanel();
    void redrawCounters() override { resetTitle(); }

    // What a test or the tour reads.
    int glove() const { return glove_; }
    int blood() const { return blood_; }
    const std::string& ordinaryText() const;
    const std::string& steelText() const;
    double barShown() const;
    bool takingSwipes() const { return swipesOn_; }
    bool knockingOut() const { return knocking_; }
    MovieClip* target() const { return clip_; }
    MyButton& ordinaryButton() { return *ordinaryBtn_; }
    MyButton& steelButton() { return *steelBtn_; }
    MyButton& bagButton() { return *bag_; }

private:
    void build();
    void askState();
    void enterAnswered();
    void drawCounts();
    void drawBar(int health);
    void onTouch(TouchEvent& e);
    void hit(int turn, double vx, double vy);
    void hitAnswered(double vx);
    void watch();
    void endWatch();
    void chooseOther();
    void openBag();
    bool bagOpen() const;

    FunctionNomaTop* top_ = nullptr;
    Node* barMask_ = nullptr;
    Image* bar_ = nullptr;
    MovieClip* clip_ = nullptr;
    MyButton* ordinaryBtn_ = nullptr;
    MyButton* steelBtn_ = nullptr;
    MyButton* bag_ = nullptr;
    TextField* ordinary_ = nullptr;
    TextField* steel_ = nullptr;
    Handle<SchoolGoods> knockItem_;
    int glove_ = kOrdinary;
    int free_ = 0, cost_ = 0, blood_ = 0;
    std::string awardId_, awardNum_;
    Point start_;
    double pendingVx_ = 0, pendingVy_ = 0;
    double startMs_ = 0;
    bool started_ = false;
    bool swipesOn_ = true;
    bool watching_ = false;
    bool knocking_ = false;
    bool answered_ = true;
    // A state still short once the repeats are spent is not drawn.
    ReplyRetry retry_{{.goOnWhenSpent = false}};
};

}  // namespace orl::game
