#pragma once
// The few pictures that the game module draws itself instead of reading them
// from files: the spinner of the server-wait overlay, the title's enter button
// and the server frame under it. Each call draws a new one.

#include "platform/render/Texture.h"

namespace orl::game::BuiltPictures {

// A ring of twelve gold beads that fade round the circle, 120 × 120.
TextureRegion loadingBg();
// A glossy gold button with a dark-brown outline, 300 × 96.
TextureRegion enterButton();
// A parchment plate framed in wood, 440 × 78.
TextureRegion serverFrame();

}  // namespace orl::game::BuiltPictures
