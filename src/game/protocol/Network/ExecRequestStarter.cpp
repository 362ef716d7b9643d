/*
 * Takes a payload, newly signed or signed before, to handOn(), which chooses the road. The host's
 * text goes no further: filled means the connection, empty means HTTP. True says that the payload
 * was handed on, not that a reply came.
 */
#include "protocol/Network/ExecRequestStarter.h"

#include <utility>

#include "platform/core/Log.h"

namespace orl::game {

ExecRequestStarter::ExecRequestStarter(CNetWriter& writer, TcpWrite tcp, Handle<CDataRequest> http)
    : writer_(writer), tcp_(std::move(tcp)), http_(std::move(http)) {}

std::vector<std::uint8_t> ExecRequestStarter::frame(const std::string& payload) {
    // A payload of 300 bytes (0x12C) is led by 2C 01 00 00.
    const auto n = static_cast<std::uint32_t>(payload.size());
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(n & 0xFF), static_cast<std::uint8_t>((n >> 8) & 0xFF),
                                  static_cast<std::uint8_t>((n >> 16) & 0xFF),
                                  static_cast<std::uint8_t>((n >> 24) & 0xFF)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

bool ExecRequestStarter::request(const std::string& eventName, const std::string& host) {
    return handOn(eventName, writer_.generatePostData(), host);
}

bool ExecRequestStarter::resend(const std::string& eventName, const std::string& payload, const std::string& host) {
    return handOn(eventName, payload, host);
}

bool ExecRequestStarter::handOn(const std::string& eventName, const std::string& payload, const std::string& host) {
    // Counted before the checks, so a refused request uses up a number too.
    if (counter_ < INT32_MAX) ++counter_;
    if (payload.empty()) {
        log::debug("请求的数据为空");
        return false;
    }
    if (!host.empty()) return tcp_ && tcp_(frame(payload));
    // Once a road is held here, the registered one is not tried, even if get() yields null.
    CDataRequest* road = http_.raw() ? http_.get() : CDataRequest::Instance();
    if (!road) {
        log::debug("no request road for {}", eventName);
        return false;
    }
    road->AsyncExecRequest(eventName, payload, counter_);
    return true;
}

}  // namespace orl::game
