/*
 * Writes and reads binary data in a chosen byte order, independent of the machine's own. Writers
 * append to bytes_ through put(), and readers check need() before get() touches the data. A failed
 * read latches failed_, after which reads yield zero or empty, so a caller can read a whole record
 * and check once.
 */
#include "platform/io/Bytes.h"

#include <bit>
#include <cstring>

namespace orl {

namespace {

// The largest length the 16-bit prefix of utf() can hold.
constexpr std::size_t kMaxUtfBytes = 0xFFFF;

// Shifts work on the unsigned form, so negative values keep their two's complement bits. 0x1234 is
// written as 34 12 in little order and 12 34 in big.
template <class T>
void put(std::vector<std::uint8_t>& out, T value, ByteOrder order) {
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        const std::size_t shift = order == ByteOrder::Little ? i : sizeof(T) - 1 - i;
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * shift)));
    }
}

template <class U>
U get(const std::uint8_t* p, ByteOrder order) {
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) {
        const std::size_t shift = order == ByteOrder::Little ? i : sizeof(U) - 1 - i;
        bits |= static_cast<U>(static_cast<U>(p[i]) << (8 * shift));
    }
    return bits;
}

// The longest prefix of s of at most limit bytes that ends on a character boundary.
std::size_t cutAtCharacter(std::string_view s, std::size_t limit) {
    if (s.size() <= limit) return s.size();
    // s[end] is the first byte left out; while it is a continuation byte, the cut would split a
    // character. With a three-byte character starting at 65534, a limit of 65535 moves back to
    // 65534.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

void ByteWriter::u8(std::uint8_t v) {
    bytes_.push_back(v);
}
void ByteWriter::u16(std::uint16_t v) {
    put(bytes_, v, order_);
}
void ByteWriter::u32(std::uint32_t v) {
    put(bytes_, v, order_);
}
void ByteWriter::i16(std::int16_t v) {
    put(bytes_, v, order_);
}
void ByteWriter::i32(std::int32_t v) {
    put(bytes_, v, order_);
}
void ByteWriter::i64(std::int64_t v) {
    put(bytes_, v, order_);
}
void ByteWriter::f32(float v) {
    put(bytes_, std::bit_cast<std::uint32_t>(v), order_);
}
void ByteWriter::f64(double v) {
    put(bytes_, std::bit_cast<std::uint64_t>(v), order_);
}

void ByteWriter::raw(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// The prefix counts bytes, not characters, and longer text is cut without notice.
void ByteWriter::utf(std::string_view s) {
    const std::size_t n = cutAtCharacter(s, kMaxUtfBytes);
    put(bytes_, static_cast<std::uint16_t>(n), order_);
    raw(s.substr(0, n));
}

void ByteWriter::patchI32(std::size_t at, std::int32_t v) {
    // Only overwrites bytes already written; a position without four bytes after it is ignored.
    // Subtracting avoids the overflow that at + 4 could have.
    if (at > bytes_.size() || bytes_.size() - at < sizeof(v)) return;
    std::vector<std::uint8_t> tmp;
    put(tmp, v, order_);
    std::memcpy(bytes_.data() + at, tmp.data(), tmp.size());
}

bool ByteReader::need(std::size_t n) {
    if (!failed_ && pos_ <= size_ && size_ - pos_ >= n) return true;
    failed_ = true;
    // Moving to the end means no later read resumes in the middle of a value.
    pos_ = size_;
    return false;
}

std::uint8_t ByteReader::u8() {
    return need(1) ? data_[pos_++] : 0;
}

std::uint16_t ByteReader::u16() {
    if (!need(2)) return 0;
    const auto v = get<std::uint16_t>(data_ + pos_, order_);
    pos_ += 2;
    return v;
}

std::int16_t ByteReader::i16() {
    return static_cast<std::int16_t>(u16());
}

std::uint32_t ByteReader::u32() {
    if (!need(4)) return 0;
    const auto v = get<std::uint32_t>(data_ + pos_, order_);
    pos_ += 4;
    return v;
}

std::int32_t ByteReader::i32() {
    return static_cast<std::int32_t>(u32());
}

std::int64_t ByteReader::i64() {
    if (!need(8)) return 0;
    const auto v = get<std::uint64_t>(data_ + pos_, order_);
    pos_ += 8;
    return static_cast<std::int64_t>(v);
}

float ByteReader::f32() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(u32()));
}

double ByteReader::f64() {
    return std::bit_cast<double>(static_cast<std::uint64_t>(i64()));
}

std::string ByteReader::raw(std::size_t n) {
    // All or nothing: a short remainder gives an empty string, not a partial one.
    if (!need(n)) return {};
    std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return out;
}

// If the length cannot be read, n is 0 and raw() still fails through failed_.
std::string ByteReader::utf() {
    const std::uint16_t n = u16();
    return raw(n);
}

// The end itself is a valid position. Seeking back does not clear an earlier failure.
void ByteReader::seek(std::size_t pos) {
    if (pos > size_) {
        failed_ = true;
        pos_ = size_;
        return;
    }
    pos_ = pos;
}

}  // namespace orl
