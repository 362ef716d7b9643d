#pragma once
// The calls the main screen makes into the chat pieces laid over it: the layer
// of bullet comments and the chat window. The player services build both and
// hand them over through their makers in DialogFactories.

#include <string>
#include <vector>

namespace orl::game {

// The bullet comments that fly over the main screen.
class DanmuLayer {
public:
    virtual ~DanmuLayer() = default;
    // The pool of world-chat lines: texts, colour classes and chat types of equal length.
    virtual void setTakingArr(const std::vector<std::string>& texts, const std::vector<int>& colours,
                              const std::vector<int>& types) = 0;
    // Turns the comments off when they are on, and on again.
    virtual void setDanmuState() = 0;
    virtual bool isopen() const = 0;
};

// The chat window over the main screen.
class ChatWindow {
public:
    virtual ~ChatWindow() = default;
    // Rebuilds the shown lines from the history.
    virtual void update() = 0;
};

}  // namespace orl::game
