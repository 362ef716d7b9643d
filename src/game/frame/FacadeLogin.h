#pragma once
// The login road over the real protocol facade: makes the facade, which
// connects to the gateway at once and fills the registry's socket slot, and
// passes the road's requests on to it.

#include "frame/LoginLink.h"

namespace orl::game {

// The maker that Main uses when it is given none.
LoginLinkMaker facadeLoginMaker();

}  // namespace orl::game
