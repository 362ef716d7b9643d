/*
 * Construction publishes a handle to the new adapter in GameConst.
 */
#include "sdkdate/SDKZeq.h"

#include "foundation/tools/GameConst.h"

namespace orl::game {

SDKZeq::SDKZeq() {
    GameConst::sdkZeq = handle<SDKZeq>();
}

}  // namespace orl::game
