#pragma once
// A byte buffer read and written in a chosen byte order. Reads past the end
// fail softly: they give 0 and set a flag that the caller checks once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orl {

enum class ByteOrder { Little, Big };

class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Little) : order_(order) {}
    void u8(std::uint8_t v);
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void i64(std::int64_t v);
    void f32(float v);
    void f64(double v);
    void raw(std::string_view bytes);
    // UTF-8 bytes with an unsigned 16-bit length in front. A longer text is cut at
    // the last whole character that fits, so the length always matches the bytes.
    void utf(std::string_view s);
    void patchI32(std::size_t at, std::int32_t v);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }

private:
    ByteOrder order_;
    std::vector<std::uint8_t> bytes_;
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size, ByteOrder order = ByteOrder::Little)
        : data_(data), size_(size), order_(order) {}
    explicit ByteReader(const std::vector<std::uint8_t>& v, ByteOrder order = ByteOrder::Little)
        : ByteReader(v.data(), v.size(), order) {}

    std::uint8_t u8();
    std::int16_t i16();
    std::uint16_t u16();
    std::int32_t i32();
    std::uint32_t u32();
    std::int64_t i64();
    float f32();
    double f64();
    // Exactly n bytes, or empty (and failed) when fewer remain.
    std::string raw(std::size_t n);
    std::string utf();  // unsigned 16-bit length, then bytes

    std::size_t position() const { return pos_; }
    // A position past the end fails like a read would.
    void seek(std::size_t pos);
    std::size_t remaining() const { return pos_ <= size_ ? size_ - pos_ : 0; }
    // True once any read went past the end.
    bool failed() const { return failed_; }

private:
    bool need(std::size_t n);
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    ByteOrder order_;
    bool failed_ = false;
};

}  // namespace orl
