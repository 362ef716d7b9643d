#pragma once
// The story and boss dialog: the text of one story entry of the current map and
// the rewards it promises; confirm asks the server to play the entry, which may
// lead into a fight. It hides the main screen's button once the entry is done.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class JuqingNewWin : public Node {
public:
    static constexpr int kStoryOne = 0, kStoryTwo = 1, kBoss = 2;
    static constexpr int kFirstTask = 28;
    static constexpr Point kFrameAt{60, 290};
    static constexpr double kFrameW = 600, kFrameH = 760;
    static constexpr Point kConfirmAt{230, 660};
    static constexpr double kRewardX = 75, kRewardPitch = 170;

    // The task id of a story slot on a map: 28 + 3 (map - 1) + slot.
    static int taskOf(int map, int slot) { return kFirstTask + 3 * (map - 1) + slot; }
    // The open-story list with the first occurrence of the task's digits taken out.
    static std::string withoutTask(const std::string& list, int taskId);

    JuqingNewWin(int slot, int taskId, Handle<Node> openedFrom);

    void sureBtnClicked();
    void closeThis(bool isRight = false);

    int entryIndex() const { return index_; }
    bool hasFight() const { return battleid_ != "0"; }
    int rewardCount() const { return rewards_; }
    const std::string& storyText() const { return story_; }

private:
    int slot_;
    int taskId_;
    int index_;
    Handle<Node> openedFrom_;
    std::string story_, goodsIds_, goodsNums_, battleid_, bossName_;
    int rewards_ = 0;
};

}  // namespace orl::game
