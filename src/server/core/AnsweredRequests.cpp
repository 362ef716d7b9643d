#include "server/core/AnsweredRequests.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string>

#include "server/core/Wire.h"

namespace orl::server {

namespace {
std::array<unsigned char, 32> digestOf(std::string_view payload) {
    std::array<unsigned char, 32> d{};
    unsigned int n = 0;
    EVP_Digest(payload.data(), payload.size(), d.data(), &n, EVP_sha256(), nullptr);
    return d;
}
}  // namespace

std::int64_t payloadMsgId(std::string_view payload) {
    constexpr std::string_view kPrefix = "?d=";
    constexpr std::string_view kKey = "MsgId=";
    constexpr std::size_t kMaxDigits = 9;
    if (!payload.starts_with(kPrefix)) return -1;
    // Only the front of the text is decoded: the key, its digits and the separator.
    const std::string_view front = payload.substr(kPrefix.size(), 3 * (kKey.size() + kMaxDigits + 1));
    std::string text;
    for (std::size_t k = 0; k < front.size(); ++k) {
        if (front[k] == '%') {
            if (k + 2 >= front.size()) break;
            auto one = percentDecode(front.substr(k, 3));
            if (!one) return -1;
            text += *one;
            k += 2;
        } else {
            text += front[k];
        }
    }
    if (!std::string_view(text).starts_with(kKey)) return -1;
    std::int64_t id = 0;
    std::size_t digits = 0;
    for (std::size_t k = kKey.size(); k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        if (++digits > kMaxDigits) return -1;
        id = id * 10 + (text[k] - '0');
    }
    return digits == 0 ? -1 : id;
}

AnsweredRequests::Lookup AnsweredRequests::find(std::string_view payload) const {
    const Digest d = digestOf(payload);
    for (const auto& e : entries_)
        if (e.digest == d) return {Seen::Answered, &e.reply};
    // A client's MsgIds only grow on one connection, so once replies have been let
    // go, one below every MsgId still kept is a request answered before them.
    if (dropped_ && !entries_.empty()) {
        const std::int64_t id = payloadMsgId(payload);
        const auto lowest = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                                return a.msgId < b.msgId;
                            })->msgId;
        if (id >= 0 && id < lowest) return {Seen::Forgotten, nullptr};
    }
    return {};
}

void AnsweredRequests::remember(std::string_view payload, std::vector<std::uint8_t> reply) {
    const Digest d = digestOf(payload);
    // The same bytes answered anew (never by a client) replace what they had.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->digest == d) {
            bytes_ -= it->reply.size();
            entries_.erase(it);
            break;
        }
    bytes_ += reply.size();
    entries_.push_back({d, payloadMsgId(payload), std::move(reply)});
    while (entries_.size() > 1 && (entries_.size() > kKeptReplies || bytes_ > kKeptBytes)) {
        bytes_ -= entries_.front().reply.size();
        entries_.pop_front();
        dropped_ = true;
    }
}

void AnsweredRequests::clear() {
    entries_.clear();
    bytes_ = 0;
    dropped_ = false;
}

}  // namespace orl::server
