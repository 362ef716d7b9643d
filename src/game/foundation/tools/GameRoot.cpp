/*
 * Holds the launch record and the root factory in function-local statics, so each is built at its
 * first use, whatever the order in which other static objects are initialised.
 */
#include "foundation/tools/GameRoot.h"

namespace orl::game {

namespace {
GameRootFactory& factorySlot() {
    static GameRootFactory factory;
    return factory;
}
}  // namespace

std::string GameLaunch::setting(const std::string& key, const std::string& fallback) const {
    const auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

GameLaunch& GameLaunch::current() {
    static GameLaunch launch;
    return launch;
}

void GameLaunch::registerRoot(GameRootFactory factory) {
    factorySlot() = std::move(factory);
}

// Empty until registerRoot has run; calling an empty std::function throws std::bad_function_call.
const GameRootFactory& GameLaunch::rootFactory() {
    return factorySlot();
}

}  // namespace orl::game
