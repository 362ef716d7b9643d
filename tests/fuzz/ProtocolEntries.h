#pragma once
// Fuzzing entries of the game-server protocol. The reply entry sends one request
// (the first byte chooses which) and feeds the rest as the connection's bytes, in
// chunks, through the session engine and that request's handler. The server entry
// hands the bytes to the server as a request payload, or signs them first so
// that they reach the actions' rules. libFuzzer targets and unit tests call them.

#include <cstddef>
#include <cstdint>

namespace orl::fuzz {

int protocolReplyInput(const std::uint8_t* data, std::size_t size);
// How many send operations the first byte of a reply input chooses from.
std::size_t protocolReplySendCount();
int serverRequestInput(const std::uint8_t* data, std::size_t size);

}  // namespace orl::fuzz
