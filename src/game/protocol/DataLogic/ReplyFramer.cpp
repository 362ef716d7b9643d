#include "protocol/DataLogic/ReplyFramer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "protocol/DataLogic/ReplyHeader.h"

namespace orl::game {

namespace {
constexpr std::size_t kPrefix = 4;
// A frame that starts like a gzip stream is noted; replies are never compressed.
constexpr std::uint8_t kGzipMagic[kPrefix] = {0x1F, 0x8B, 0x08, 0x00};
}  // namespace

void ReplyFramer::push(const std::uint8_t* data, std::size_t size,
                       const std::function<void(std::vector<std::uint8_t>)>& reply,
                       const std::function<void()>& lengthError) {
    buffer_.insert(buffer_.end(), data, data + size);
    // Each whole frame leaves the buffer before it is delivered, so that a
    // receiver may clear the buffer (a reconnect) without harm.
    while (buffer_.size() >= kPrefix + 4) {
        const std::uint8_t* p = buffer_.data() + kPrefix;
        const auto streamSize = static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                                          std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        if (streamSize < ReplyHeader::kMinSize || streamSize > kMaxStreamSize) {
            buffer_.clear();
            lengthError();
            return;
        }
        const std::size_t frame = kPrefix + static_cast<std::size_t>(streamSize);
        if (buffer_.size() < frame) return;
        if (std::equal(buffer_.begin(), buffer_.begin() + kPrefix, kGzipMagic)) log::debug("Gzip");
        std::vector<std::uint8_t> stream(buffer_.begin() + kPrefix,
                                         buffer_.begin() + static_cast<std::ptrdiff_t>(frame));
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frame));
        reply(std::move(stream));
    }
}

}  // namespace orl::game
