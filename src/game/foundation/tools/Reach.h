#pragma once
// The short ways to the registry's single instances that screens and handlers
// use, each null while its instance is not there. The protocol facade's own is
// in protocol/socket/SocketReach.h.
//
//     using namespace reach;
//     if (SocketData* m = model()) gold_ = m->getPlayerGold();
//     if (MainWin* main = root()) main->closeBottomBtn();
//     if (SocketLink* l = link()) l->send_Action1008(whileAlive([this] { redraw(); }));

#include "foundation/tools/GameConst.h"
#include "foundation/tools/SocketLink.h"

namespace orl::game::reach {

// The player model.
inline SocketData* model() {
    return GameConst::socketData.get();
}
// The game root.
inline MainWin* root() {
    return GameConst::mainwin.get();
}
// The few requests the foundation and stand-in links serve; socket() (SocketReach.h) is the whole facade.
inline SocketLink* link() {
    return GameConst::socket.host();
}

}  // namespace orl::game::reach
