/*
 * Creates the single instance on first use and returns it thereafter.
 */
#include "sdkdate/SocialShare.h"

namespace orl::game {

SocialShare& SocialShare::getinstance() {
    static SocialShare instance;
    return instance;
}

}  // namespace orl::game
