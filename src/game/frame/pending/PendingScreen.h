#pragma once
// Stands in for a full-screen panel whose screen is not written yet: it draws
// nothing of its own (the shared background lies beneath), tells the root that it is ready with the bottom bar the
// real screen asks for, and can be reset like a kept screen. Each feature that
// lands replaces its own use in PanelMakers.cpp.

#include <string>

#include "platform/display/Node.h"

namespace orl::game {

class PendingScreen : public Node {
public:
    // className names the screen it stands for (it is also the node's name).
    PendingScreen(std::string className, int panel, bool showBottom);

    void resetPanel();
    int panel() const { return panel_; }
    int resets() const { return resets_; }

private:
    int panel_;
    bool showBottom_;
    int resets_ = 0;
};

}  // namespace orl::game
