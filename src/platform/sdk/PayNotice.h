#pragma once
// The notice that a payment service posts to the game server's notification
// address once a payment went through: the pay info text that the game handed
// over, and the service's own order id beside it.

#include <string>

#include "platform/io/Net.h"

namespace orl::sdk {

// The header that carries the order id.
inline constexpr const char* kOrderIdHeader = "Order-Id";

// A notice for one new order, with an order id of its own.
HttpRequest payNotice(const std::string& notifyUrl, const std::string& payInfo);

}  // namespace orl::sdk
