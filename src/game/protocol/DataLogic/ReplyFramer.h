#pragma once
// Cuts the bytes of the connection into whole replies. A reply frame is a
// four-byte prefix and then the reply stream, whose own size field (the int32 at
// offset 4 of the frame) says how long the frame is; the prefix is not trusted.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orl::game {

class ReplyFramer {
public:
    // Far above any reply the game sends; a larger size is taken as a broken stream.
    static constexpr std::int32_t kMaxStreamSize = 8 << 20;

    // Appends bytes; calls reply() for each whole stream in order, lengthError()
    // when a size is out of range (the buffer is then dropped).
    void push(const std::uint8_t* data, std::size_t size, const std::function<void(std::vector<std::uint8_t>)>& reply,
              const std::function<void()>& lengthError);
    void clear() { buffer_.clear(); }
    std::size_t buffered() const { return buffer_.size(); }

private:
    std::vector<std::uint8_t> buffer_;
};

}  // namespace orl::game
