/*
 * Posts one step that asks the main window to show role creation, skipped when the screen or
 * window is gone.
 */
#include "frame/pending/PendingPrologue.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/Panels.h"
#include "platform/core/Loop.h"

namespace orl::game {

PendingPrologue::PendingPrologue() : PendingScreen("Battlewin", Panels::BATTLE, false) {
    Loop::current().post(whileAlive([] {
        if (MainWin* main = GameConst::mainwin.get()) main->showCreate();
    }));
}

}  // namespace orl::game
