#pragma once
// The notice popup: a framed box with the title "提示" and a message, laid over
// everything; it closes itself two seconds after it was made and then runs an
// optional function. Popups stack; each keeps its own time.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class TishiWin : public Node {
public:
    static constexpr double kShowMs = 2000;
    static constexpr const char* kTitleCode = "VANTREL_KVRP_CODE_8";

    explicit TishiWin(const std::string& message, std::function<void()> onClose = {});

    const std::string& message() const { return message_; }

private:
    void close();

    std::string message_;
    std::function<void()> onClose_;
};

}  // namespace orl::game
