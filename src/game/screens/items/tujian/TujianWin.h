#pragma once
// The partner handbook (panel 17): the templates of the role tables, tier by tier
// on six tabs, 25 to a page, the ones owned on this device in colour, with the
// tab's collection progress. It sends nothing.

#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class TextField;
}

namespace orl::game {

class FunctionNomaTop;
class MyButton;
class RoleShow;

class TujianWin : public Node {
public:
    static constexpr int kTabs = 6, kPerPage = 25;
    // Never shown: the wild creatures and the prologue's boss.
    static constexpr const char* exceptString = "170,171,172,173,174,505";

    TujianWin();

    void choose(int tab);
    void pageLeft();
    void pageRight();
    void resetPanel();

    // The tab's templates in shown order, and its total.
    static std::vector<int> tabList(int tab);
    static int tabTotal(int tab);

    int nowSelect() const { return nowSelect_; }
    int nowPage() const { return nowPage_; }
    int maxRoles() const { return maxRoles_; }
    int pageCount() const;
    const std::vector<RoleShow*>& cells() const { return cells_; }
    const TextField& progress() const { return *progress_; }
    Node& tab(int i) const { return *tabs_[static_cast<std::size_t>(i)]; }
    MyButton& leftArrow() const { return *left_; }
    MyButton& rightArrow() const { return *right_; }
    Node* roleCard() const { return card_.get(); }

protected:
    void onDispose() override;

private:
    void showProgress();
    void buildPage();
    void showCard(int templateId);

    FunctionNomaTop* top_ = nullptr;
    std::vector<Node*> tabs_;
    MyButton* left_ = nullptr;
    MyButton* right_ = nullptr;
    Node* grid_ = nullptr;
    TextField* progress_ = nullptr;
    std::vector<RoleShow*> cells_;
    Handle<Node> card_;
    int nowSelect_ = 0, nowPage_ = 0, maxRoles_ = 0;
};

}  // namespace orl::game
