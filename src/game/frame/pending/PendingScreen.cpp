#include "frame/pending/PendingScreen.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Loop.h"

namespace orl::game {

PendingScreen::PendingScreen(std::string className, int panel, bool showBottom)
    : panel_(panel), showBottom_(showBottom) {
    name = std::move(className);
    // Ready on the next step, as a real screen is once its widgets are built.
    Loop::current().post(whileAlive([this] {
        if (MainWin* main = GameConst::mainwin.get()) main->initOver(showBottom_);
    }));
}

void PendingScreen::resetPanel() {
    ++resets_;
    if (MainWin* main = GameConst::mainwin.get()) main->initOver(showBottom_);
}

}  // namespace orl::game
