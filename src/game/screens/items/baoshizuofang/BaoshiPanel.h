/*
 * Holds the workshop's local copy of gold and gem counts together with the target chosen from it.
 * The node pointers refer to children added in the constructor. Targets and grades are counted
 * from 1 in the public methods and from 0 in the arrays.
 */
#pragma once
// The gem workshop (panel 14): five gems of one grade and gold make one of the
// next; the server keeps the counts and answers each craft.

#include <array>
#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
class MovieClip;
class TextField;
}  // namespace orl

namespace orl::game {

class FunctionNomaTop;
class MyButton;

class BaoshiPanel : public Node {
public:
    static constexpr int kTargets = 4, kGrades = 5;

    BaoshiPanel();

    void pick(int k);  // target 1 to 4
    void craft();
    void resetPanel();

    int chosen() const { return chosen_; }
    // Holds the last price worked out by pick(); a pick that is short of gems leaves it unchanged.
    std::int64_t price() const { return price_; }
    bool craftLive() const;
    bool clipPlaying() const;
    int gemImages() const { return craftGems_->numChildren(); }
    const TextField& costText() const { return *cost_; }
    // grade must be 1 to 5; it is not checked.
    const TextField& counter(int grade) const { return *counters_[static_cast<std::size_t>(grade - 1)]; }
    MyButton& target(int k) const { return *targets_[static_cast<std::size_t>(k - 1)]; }
    MyButton& craftButton() const { return *craft_; }
    FunctionNomaTop& top() const { return *top_; }
    int snapshotGems(int grade) const { return gems_[static_cast<std::size_t>(grade - 1)]; }

private:
    void enterCheck();
    void snapshot();
    void success();
    void step();

    FunctionNomaTop* top_ = nullptr;
    std::array<MyButton*, kTargets> targets_{};
    std::array<Image*, kTargets> names_{};
    Image* choosed_ = nullptr;
    Node* craftGems_ = nullptr;
    Image* centre_ = nullptr;
    TextField* cost_ = nullptr;
    MyButton* craft_ = nullptr;
    // Stays null when the pack lacks the clip.
    MovieClip* clip_ = nullptr;
    MyButton* help_ = nullptr;
    std::array<TextField*, kGrades> counters_{};
    // Counts by grade as of the last snapshot, not read live from the model.
    std::array<int, kGrades> gems_{};
    std::int64_t gold_ = 0;
    std::int64_t price_ = 0;
    // 0 until the first valid pick.
    int chosen_ = 0;
    ReplyRetry retry_;
    // True when the last pick found at least five gems.
    bool live_ = false;
    // True from the start of the success clip until step() has seen it end.
    bool watching_ = false;
};

}  // namespace orl::game
