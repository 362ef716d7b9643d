#pragma once
// The chat window over the main screen: the newest thirty lines of the shared
// history in a dragged list, three tab cards, the text input and the send
// button, which posts a line at most every five seconds or sends a hidden
// command instead.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/tools/ChatPieces.h"
#include "platform/display/Node.h"
#include "screens/services/chat/HiddenChatCommands.h"

namespace orl {
class TextInput;
}

namespace orl::game {

class DragList;
class MyButton;
class TalkingtxtSprite;

class TalkingWin : public Node, public ChatWindow {
public:
    static constexpr std::size_t kShownLines = 30;
    static constexpr double kSendGapMs = 5000;
    static constexpr double kListWidth = 460, kListHeight = 940;
    static constexpr const char* kTooSoon = "聊天太频繁了，休息下吧少侠";

    explicit TalkingWin(std::function<void()> onClose,
                        HiddenChatCommands commands = HiddenChatCommands::fromSettings());
    ~TalkingWin() override;

    // Rebuilds the shown lines from the history.
    void update() override;
    void send();

    int tab() const { return tab_; }
    void chooseTab(int tab);
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const TalkingtxtSprite& line(int i) const { return *lines_[static_cast<std::size_t>(i)]; }
    double offset() const;
    double scrollBound() const { return bound_; }
    TextInput& input() { return *input_; }
    MyButton& sendButton() { return *send_; }
    MyButton& backButton() { return *back_; }
    Node& tabCard(int i) { return *tabs_[static_cast<std::size_t>(i)]; }
    Node& list() { return *list_; }

private:
    void drawTabs();
    void scrollTo(double y);

    std::function<void()> onClose_;
    HiddenChatCommands commands_;
    Node* view_;
    Node* list_;
    TextInput* input_;
    MyButton* send_;
    MyButton* back_;
    std::array<Node*, 3> tabs_{};
    std::vector<TalkingtxtSprite*> lines_;
    int tab_ = 0;
    double bound_ = 0;
    std::unique_ptr<DragList> drag_;
    double lastSent_ = -1;
};

}  // namespace orl::game
