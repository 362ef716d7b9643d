/*
 * Adds a help button whose click opens the rules window, and links the two through a shared flag
 * and handles. The click sets the flag and the window's close callback clears it, so a second
 * click in between does nothing.
 */
#include "uicontrol/HelpButton.h"

#include <memory>

#include "uicontrol/WanfaHelpWin.h"

namespace orl::game {

MyButton& helpButton(Node& screen, Point at, int helpCode, const std::string& name, HelpOptions options) {
    // The click starts empty because the real one needs a handle to this button, which exists only
    // after add.
    auto& help = screen.add<MyButton>("helpbtn", [] {});
    help.name = name;
    help.moveTo(at.x, at.y);
    // Whether the rules show: shared by the click and the close, which may outlive the button.
    auto open = std::make_shared<bool>(false);
    Handle<MyButton> self = help.handle<MyButton>();
    Handle<Node> owner = screen.handle<Node>();
    Node* into = options.popupsInto ? options.popupsInto : &screen;
    Handle<Node> target = into->handle<Node>();
    help.setClick([self, owner, target, open, helpCode, options] {
        MyButton* button = self.get();
        Node* where = target.get();
        if (!button || !owner.get() || !where || *open) return;
        *open = true;
        if (options.lockWhileOpen) button->touchable = false;
        if (options.onOpen) options.onOpen();
        where->add<WanfaHelpWin>(
            [self, owner, open, options] {
                *open = false;
                // Button and screen are checked separately, as either may be gone by the time the
                // rules close.
                if (MyButton* b = self.get(); b && options.lockWhileOpen) b->touchable = true;
                if (owner.get() && options.onClose) options.onClose();
            },
            helpCode);
    });
    return help;
}

}  // namespace orl::game
