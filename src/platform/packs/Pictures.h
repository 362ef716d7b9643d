#pragma once
// Decoding of PNG and JPEG files into premultiplied RGBA pixels. Safe to call from
// any thread. The size a file claims is checked before any pixel is decoded, and
// a PNG's rows go straight to where they are kept (no second whole copy).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace orl {

inline constexpr int kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = 4096LL * 4096;

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, rows top to bottom
};

// Reads the size from a PNG or JPEG header without decoding; false when there is none.
bool pictureSize(std::string_view bytes, int& width, int& height);

// Reads and checks the size from a PNG or JPEG header: false, with error set, when
// the bytes are no such picture or claim a size out of bounds.
bool checkPictureHeader(std::string_view bytes, int& width, int& height, std::string* error);

// Empty, with error set, when the bytes are no PNG or JPEG, are damaged or too large.
std::optional<DecodedPicture> decodePicture(std::string_view bytes, std::string* error);

// A PNG decoded straight into bands of rowsPerBand rows (a JPEG into one band),
// with the facts the renderer reads of its pixels; empty, with error set, as above.
std::optional<PixelBands> decodePictureBands(std::string_view bytes, int rowsPerBand, std::string* error);

// Frees what decoding kept for the calling thread; a worker calls it before it ends.
void endPictureThread();

}  // namespace orl
