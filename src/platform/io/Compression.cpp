#include "platform/io/Compression.h"

#include <zlib.h>

#include <fmt/format.h>

#include <stdexcept>

namespace orl::compression {

namespace {

constexpr int kZlibOrGzip = 15 + 32;  // window bits: 15, and detect the header
constexpr std::size_t kChunk = 64u << 10;

bool fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::optional<std::string> inflate(std::string_view data, std::size_t maxBytes, std::string* error) {
    z_stream zs{};
    if (inflateInit2(&zs, kZlibOrGzip) != Z_OK) {
        fail(error, "cannot start zlib");
        return std::nullopt;
    }
    std::string out;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    std::size_t fed = 0;
    int rc = Z_OK;
    bool failed = false;
    char buf[kChunk];
    while (!failed && rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && fed < data.size()) {
            const std::size_t n = std::min<std::size_t>(data.size() - fed, kChunk);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + fed));
            zs.avail_in = static_cast<uInt>(n);
            fed += n;
        }
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof(buf);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = sizeof(buf) - zs.avail_out;
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR) {
            failed = !fail(error, fmt::format("damaged compressed data: {}", zs.msg ? zs.msg : "error"));
            break;
        }
        if (out.size() + produced > maxBytes) {
            failed = !fail(error, fmt::format("decompresses to more than {} bytes", maxBytes));
            break;
        }
        out.append(buf, produced);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && fed >= data.size()) {
            failed = !fail(error, "compressed data is truncated");
            break;
        }
    }
    inflateEnd(&zs);
    if (failed) return std::nullopt;
    return out;
}

std::string deflate(std::string_view data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(size);
    return out;
}

}  // namespace orl::compression
