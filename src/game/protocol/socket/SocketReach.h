#pragma once
// The short way to the protocol facade, beside the model's and the root's.
//
//     using namespace reach;
//     if (GameSocket* s = socket()) s->send_Action2017(whileAlive([this] { checkDates(); }));

#include "foundation/tools/Reach.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game::reach {

// The facade; null while none is there (or a stand-in that is no facade fills the slot).
inline GameSocket* socket() {
    return GameConst::socket.get();
}

}  // namespace orl::game::reach
