#pragma once
// The details popup of one owned partner over the roster: its row in info mode,
// its skill, bond and introduction, and the ways on to break-through,
// strengthening and the experience items.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class ExpGoodsUseWin;
class MyButton;
class PartnerPanel;

class ParternViewer : public Node {
public:
    ParternViewer(const std::string& partnerId, int templateId);

    void stopUpdate();
    PartnerPanel& row() { return *row_; }
    MyButton& closeButton() { return *close_; }
    MyButton& tupoButton() { return *tupo_; }
    MyButton& zhanliButton() { return *zhanli_; }
    MyButton& expButton() { return *exp_; }
    ExpGoodsUseWin* expWin() const;
    bool expGetIsOpen() const { return expGetIsOpen_; }

private:
    void section(double y, const std::string& title, const std::string& nameLine, const std::string& text);
    void close();
    void toGrowth(bool qianghua);
    void openExp();
    void freshRole();

    std::string partnerId_;
    int templateId_;
    PartnerPanel* row_;
    MyButton* close_;
    MyButton* tupo_;
    MyButton* zhanli_;
    MyButton* exp_;
    Handle<Node> expWin_;
    bool expGetIsOpen_ = false;
};

}  // namespace orl::game
