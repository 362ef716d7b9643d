#pragma once
// The ranking screen (panel 18): six boards chosen by a strip of tabs, each
// with the player's own place, its prize and up to fifty rows.

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class TextField;
}

namespace orl::game {

class TitleImg;

class ZhizunMain : public Node {
public:
    static constexpr double kStripWindow = 590, kListWindow = 790;

    ZhizunMain();
    void choose(int tab);
    void resetPanel();

    int nowChoose() const { return nowChoose_; }
    const std::string& sendS() const { return sendS_; }
    const std::string& myRankText() const;
    int rows() const { return rows_->numChildren(); }
    int prizeCells() const { return prizes_->numChildren(); }
    Node& strip() { return *strip_; }
    Node& list() { return *rows_; }
    TitleImg* tab(int k) const { return tabs_[static_cast<std::size_t>(k)]; }

private:
    void firstReply();
    void drawBar();
    void buildRows(int tab);

    int nowChoose_ = 0;
    ReplyRetry retry_{{.goOnWhenSpent = false}};
    std::string sendS_ = "ZL";
    TextField* myRank_;
    Node* prizes_;
    Node* strip_;
    Node* rows_;
    std::vector<TitleImg*> tabs_;
    Subscription boardWatch_;
};

}  // namespace orl::game
