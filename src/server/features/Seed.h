#pragma once
// The world a fresh database starts with: other players with names and teams
// for the modes to meet, and one veteran account with every mode open.

#include <string>

namespace orl::server {

class World;

// Seeds once; later calls change nothing. The veteran logs in with the given
// device credential (only its hash is kept).
void seedWorld(World& world, const std::string& veteranCredential);

}  // namespace orl::server
