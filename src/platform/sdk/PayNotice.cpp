/*
 * Builds the POST request of a payment notice, with the pay info as its body and a fresh random
 * order id in a header.
 */
#include "platform/sdk/PayNotice.h"

#include <fmt/format.h>

#include <random>

namespace orl::sdk {

namespace {
constexpr double kNoticeTimeoutMs = 10'000;
}

HttpRequest payNotice(const std::string& notifyUrl, const std::string& payInfo) {
    std::random_device random;
    // Two 32-bit draws fill one 64-bit part; two parts, zero-padded, give 32 hex digits.
    const auto part = [&random] { return std::uint64_t{random()} << 32 | random(); };
    HttpRequest notice{.url = notifyUrl, .method = "POST", .body = payInfo, .timeoutMs = kNoticeTimeoutMs};
    notice.headers["Content-Type"] = "text/plain; charset=utf-8";
    notice.headers[kOrderIdHeader] = fmt::format("{:016x}{:016x}", part(), part());
    return notice;
}

}  // namespace orl::sdk
