#pragma once
// The request-signing key: a setting, never part of the program. It comes from
// ORLENDIA_SIGNING_KEY or from the "signing-key" line of the settings file.

#include <string>

namespace orl::game {

// Empty when no key is set; requests are then refused by the server.
std::string loadSigningKey();

}  // namespace orl::game
