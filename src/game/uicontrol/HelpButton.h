#pragma once
// The "?" button of a feature screen, which opens the rules (WanfaHelpWin) of
// its help code. While the rules show, the button takes no touches (or, with
// `lockWhileOpen = false`, takes them and does nothing), so they open once.
//
//     helpButton(*this, {20, 112}, kHelpCode, "ZhuanshengWin.help");
//     helpButton(*this, kHelpAt, kHelpCode, "help",
//                {.popupsInto = overlays_, .onOpen = [this] { ++suspended_; }, .onClose = [this] { --suspended_; }});

#include <functional>
#include <string>

#include "platform/display/Node.h"
#include "uicontrol/MyButton.h"

namespace orl::game {

struct HelpOptions {
    // Where the rules open; unset: on the screen itself.
    Node* popupsInto = nullptr;
    // Run as the rules open and after they close, while the screen lives.
    std::function<void()> onOpen, onClose;
    bool lockWhileOpen = true;
};

MyButton& helpButton(Node& screen, Point at, int helpCode, const std::string& name = "help", HelpOptions options = {});

}  // namespace orl::game
