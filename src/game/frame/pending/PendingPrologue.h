#pragma once
// Stands in for the prologue battle until it is written: it closes at once,
// so that a new player goes on from the opening movies to role creation.

#include "frame/pending/PendingScreen.h"

namespace orl::game {

class PendingPrologue : public PendingScreen {
public:
    PendingPrologue();
};

}  // namespace orl::game
