#pragma once
// The strengthening and break-through screen (panel 16): one partner at a time,
// its levels and the cost of its next step from the price lists, the step sent
// to the server, and missing materials paid in diamonds.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date/Summaries.h"
#include "platform/display/Node.h"
#include "uicontrol/DragList.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
class MovieClip;
}  // namespace orl

namespace orl::game {

class ChooseRole;
class FunctionNomaTop;
class MyButton;
class NeedGoods;
class QianghuaNum;
class UIButton;

class QiangTuMainWin : public Node {
public:
    static constexpr double kPitch = 76;
    static constexpr int kWindowThumbs = 8;
    static constexpr int kBreachLevels = 30;
    static constexpr int kHelpCode = 11;

    QiangTuMainWin(const std::string& partnerId, bool qianghua, int entry);

    static std::optional<std::string> getQianghuaNeed(int level);
    static std::optional<std::string> getTupoNeed(int level);
    std::int32_t getTupoAdd(int level) const;

    // What journeys and the tour read and press.
    const std::string& partnerOnShow() const { return partnerId_; }
    bool strengthening() const { return qianghua_; }
    bool diamondPayment() const { return diamondPay_; }
    const std::string& goldFigure() const;
    const std::string& diamondFigure() const;
    const std::string& levelLine() const;
    const std::string& gainLine() const;
    const std::string& title() const;
    const std::vector<NeedGoods*>& needs() const { return needs_; }
    const std::vector<ChooseRole*>& strip() const { return thumbs_; }
    double stripOffset() const;
    MyButton& actionButton() { return *action_; }
    bool actionLive() const;
    const std::string& actionPicture() const { return actionPicture_; }
    MyButton& toggleButton() { return *toggle_; }
    MyButton& leftArrow() { return *left_; }
    MyButton& rightArrow() { return *right_; }
    UIButton& backButton() { return *back_; }
    MyButton& helpButton() { return *help_; }
    Node& figureArea() { return *figureArea_; }
    const std::string& levelShown() const;
    const std::string& powerShown() const;
    int entryStep() const { return step_; }

private:
    void entryDone();
    void afterReply();
    // A growth reply read short, missing, or with a level out of range.
    bool growthUnusable(bool cutShort) const;
    void redraw();
    // One material a step asks for: what the player holds of it and where its deduction goes.
    struct Need {
        std::string id;
        std::int64_t count;
        std::int32_t held;
        std::size_t slot;
    };
    void drawNeeds(const std::vector<Need>& wanted, std::int64_t gold, std::int64_t diamonds);
    void setButton();
    void pressed();
    void confirmed();
    void sendStep(std::int32_t diamonds);
    void stepDone();
    void choose(const std::string& partnerId, bool scroll);
    void arrow(int direction);
    void toggle();
    void back();
    // The last growth reply, or all zeros before one has come.
    const GrowthInfo& held() const;
    int count() const { return static_cast<int>(stripIds_.size()); }

    std::string partnerId_;
    int templateId_ = 0;
    bool qianghua_;
    int entry_;
    int step_ = 0;
    std::vector<std::string> stripIds_;
    std::optional<GrowthInfo> growth_;
    std::array<std::int32_t, 8> deductions_{};  // gems 1 to 5, wood, medals, soul rings
    std::int64_t gold_ = 0, diamonds_ = 0;
    bool diamondPay_ = false;
    bool topLevel_ = false;
    ReplyRetry entryRetry_;
    ReplyRetry growthRetry_{{.shortWhen = [this](bool cut) { return growthUnusable(cut); }}};

    FunctionNomaTop* top_;
    TextField* hint_;
    MyButton* help_;
    UIButton* back_;
    Node* figureArea_;
    Handle<Node> figure_;
    TextField* name_;
    TextField* status_;
    MyButton* left_;
    MyButton* right_;
    MyButton* toggle_;
    QianghuaNum* power_;
    QianghuaNum* level_;
    TextField* levelLine_;
    TextField* gainLine_;
    Node* needLayer_;
    std::vector<NeedGoods*> needs_;
    TextField* goldText_;
    TextField* diamondText_;
    MyButton* action_;
    std::string actionPicture_;
    Node* stripWindow_;
    Node* stripContent_;
    std::vector<ChooseRole*> thumbs_;
    std::unique_ptr<DragList> stripDrag_;
    Handle<Node> clip_;
    Handle<Node> card_;
};

}  // namespace orl::game
