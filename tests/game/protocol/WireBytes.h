/*
 * Chained calls gather header values and body fields, and build() lays them out little-endian in a
 * fixed order: size, result, rmId, error text, action, st text, body. Header setters may come at
 * any point in the chain, while body calls land on the wire in the order they are made. A text is
 * a four-byte count of bytes, then the bytes without a terminator. framed() adds the outer prefix
 * a framer expects.
 */
#pragma once
// Builds reply streams byte by byte, independently of the reader, so that tests
// state the wire literally.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orl::game::test {

using Bytes = std::vector<std::uint8_t>;

// Going through unsigned keeps the bit pattern of negatives: -1 gives FF FF FF FF, and 500 gives
// F4 01 00 00.
inline void putI32(Bytes& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

class ReplyBuilder {
public:
    explicit ReplyBuilder(std::int32_t action) : action_(action) {}
    ReplyBuilder& result(std::int32_t r) {
        result_ = r;
        return *this;
    }
    ReplyBuilder& rmId(std::int32_t r) {
        rmId_ = r;
        return *this;
    }
    ReplyBuilder& error(std::string e) {
        error_ = std::move(e);
        return *this;
    }
    ReplyBuilder& st(std::string s) {
        st_ = std::move(s);
        return *this;
    }
    ReplyBuilder& i32(std::int32_t v) {
        putI32(body_, v);
        return *this;
    }
    ReplyBuilder& i64(std::int64_t v) {
        const auto u = static_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) body_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    ReplyBuilder& u8(std::uint8_t v) {
        body_.push_back(v);
        return *this;
    }
    ReplyBuilder& text(const std::string& s) {
        putI32(body_, static_cast<std::int32_t>(s.size()));
        body_.insert(body_.end(), s.begin(), s.end());
        return *this;
    }
    ReplyBuilder& raw(const Bytes& b) {
        body_.insert(body_.end(), b.begin(), b.end());
        return *this;
    }
    // A record: its size (this field included), then what fill writes.
    ReplyBuilder& record(const std::function<void(ReplyBuilder&)>& fill) {
        // Only the inner body is copied out, so this builder's action and header never reach the
        // wire. Two i32 fields make 8 bytes and a stored size of 12.
        ReplyBuilder inner(0);
        fill(inner);
        putI32(body_, static_cast<std::int32_t>(inner.body_.size() + 4));
        body_.insert(body_.end(), inner.body_.begin(), inner.body_.end());
        return *this;
    }
    Bytes build() const {
        Bytes b;
        // Holds the place of the size, which is written last and counts itself. With empty texts
        // and no body the six fields give 24.
        putI32(b, 0);
        putI32(b, result_);
        putI32(b, rmId_);
        putI32(b, static_cast<std::int32_t>(error_.size()));
        b.insert(b.end(), error_.begin(), error_.end());
        putI32(b, action_);
        putI32(b, static_cast<std::int32_t>(st_.size()));
        b.insert(b.end(), st_.begin(), st_.end());
        b.insert(b.end(), body_.begin(), body_.end());
        const auto n = static_cast<std::uint32_t>(b.size());
        for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
        return b;
    }

private:
    std::int32_t action_;
    std::int32_t result_ = 0;
    std::int32_t rmId_ = 0;
    std::string error_;
    std::string st_;
    Bytes body_;
};

// A reply frame: a four-byte prefix (the stream's length) and the stream.
inline Bytes framed(const Bytes& stream) {
    Bytes b;
    putI32(b, static_cast<std::int32_t>(stream.size()));
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

}  // namespace orl::game::test
