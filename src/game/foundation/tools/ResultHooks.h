#pragma once
// The calls of the result screen's post-battle hooks into the mode screens that
// start fights. Each mode screen fills its own while it exists; an empty one
// means the screen is not there, and the hook does nothing.

#include <functional>

namespace orl::game::ResultHooks {

// The dragon valley asks the server for its state again when next reset.
inline std::function<void()> heilongNeedResend;
// The ladder asks the server for its state again when next reset.
inline std::function<void()> tiantiNeedResend;
// The trial tower redraws from the floor data it has when next reset.
inline std::function<void()> shilianNeedReset;

}  // namespace orl::game::ResultHooks
