#pragma once
// The clips and pictures of the expedition map, built from the registry's packs
// and texture manager. A clip that no pack holds is drawn as nothing and logged
// once, so the scene runs on without it.

#include <memory>
#include <string>

#include "platform/packs/MovieClip.h"

namespace orl::game::expedition {

// A unit clip "mc_juese_<roleid>" of the role pack.
std::unique_ptr<MovieClip> roleClip(int roleid);
// An effect clip of the walking-hit pack.
std::unique_ptr<MovieClip> effectClip(const std::string& name);
// True while the game root shows the main screen.
bool mainScreenShown();

}  // namespace orl::game::expedition
