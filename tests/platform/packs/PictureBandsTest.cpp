// PNG files of each colour type decode to the same premultiplied RGBA whether
// whole or in bands of rows, with what the renderer reads of their pixels.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/packs/Pictures.h"

using namespace orl;

namespace {
// Seven rows do not divide by the band height of 3 used below, so the last band is a short one.
// Unequal sides also make swapped width and height show up.
constexpr int kW = 5, kH = 7;

// A picture with a clear column, a half-clear row and white in the middle, in
// RGBA before premultiplying.
std::vector<std::uint8_t> sourcePixels(bool withAlpha) {
    std::vector<std::uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = &px[(y * kW + x) * 4];
            // Columns 1 to 3 and rows 2 to 4, so the block's middle is at 2,3, which the test
            // expects back as whiteX and whiteY.
            const bool white = x >= 1 && x <= 3 && y >= 2 && y <= 4;
            // Outside the block red reaches at most 40 · 4 = 160 and green 30 · 6 = 180, so
            // nothing overflows a byte and no other pixel is white.
            p[0] = white ? 255 : static_cast<std::uint8_t>(40 * x);
            p[1] = white ? 255 : static_cast<std::uint8_t>(30 * y);
            p[2] = white ? 255 : 200;
            // The clear column wins over the half-clear row: pixel 0,6 has alpha 0, not 128. The
            // white block touches neither and stays opaque.
            p[3] = !withAlpha ? 255 : x == 0 ? 0 : y == 6 ? 128 : 255;
        }
    return px;
}

// Writes the pixels as a PNG in memory with libpng's simplified API, first reducing them to the
// channels the format stores.
std::string encode(const std::vector<std::uint8_t>& rgba, png_uint_32 format) {
    png_image image{};
    // libpng rejects an image whose version is not set; the other fields must start at zero, which
    // the braces above see to.
    image.version = PNG_IMAGE_VERSION;
    image.width = kW;
    image.height = kH;
    image.format = format;
    // The simplified writer takes pixels in the file's own format: indices into a
    // table of RGBA colours for a palette.
    const bool palette = (format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    const int channels = palette ? 1 : static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(format));
    std::vector<std::uint8_t> in(kW * kH * channels);
    std::vector<std::uint8_t> colours;
    for (int i = 0; i < kW * kH; ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        if (palette) {
            // Looks the colour up in the table, four bytes an entry. If it is new, at stops at the
            // end, which is just where the colour is then added, so at / 4 is its index either
            // way: offset 8 is entry 2. With 35 pixels there can be no more than 35 entries, so an
            // index fits in a byte.
            std::size_t at = 0;
            while (at < colours.size() && !std::equal(p, p + 4, colours.begin() + at)) at += 4;
            if (at == colours.size()) colours.insert(colours.end(), p, p + 4);
            in[i] = static_cast<std::uint8_t>(at / 4);
        } else if (channels >= 3) {
            for (int c = 0; c < channels; ++c) in[i * channels + c] = p[c];
        } else {
            // Gray formats keep the first channel alone, so the caller has to make the source gray
            // beforehand if it wants to compare all three.
            in[i * channels] = p[0];
            if (channels == 2) in[i * channels + 1] = p[3];
        }
    }
    // Stays 0 for the other formats, whose table is empty.
    image.colormap_entries = static_cast<png_uint_32>(colours.size() / 4);
    const void* colourMap = palette ? colours.data() : nullptr;
    png_alloc_size_t size = 0;
    // This first call only measures. It is a macro that takes the image and size by name, unlike
    // the function below, which takes their addresses. The 0 after the pixels means rows without
    // padding.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, in.data(), 0, colourMap));
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, in.data(), 0, colourMap));
    // The write sets size to the bytes it really used, so the string is cut to that.
    out.resize(size);
    return out;
}

// Works on its own copy, so the caller's source stays as it was.
std::vector<std::uint8_t> premultiplied(std::vector<std::uint8_t> px, bool gray) {
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (gray) px[i + 1] = px[i + 2] = px[i];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. Alpha 255 leaves a colour unchanged and alpha 0 turns it black.
        for (int c = 0; c < 3; ++c) px[i + c] = static_cast<std::uint8_t>((px[i + c] * px[i + 3] + 127) / 255);
    }
    return px;
}
}  // namespace

TEST(PictureBands, EveryColourTypeDecodesAlikeWholeAndInBands) {
    struct Case {
        const char* name;
        png_uint_32 format;
        bool alpha, gray;
    };
    for (const Case& c :
         {Case{"rgba", PNG_FORMAT_RGBA, true, false}, Case{"rgb", PNG_FORMAT_RGB, false, false},
          Case{"palette with alpha", PNG_FORMAT_RGBA_COLORMAP, true, false}, Case{"gray", PNG_FORMAT_GRAY, false, true},
          Case{"gray and alpha", PNG_FORMAT_GA, true, true}}) {
        SCOPED_TRACE(c.name);
        auto source = sourcePixels(c.alpha);
        // Copies red over green and blue, because red is what encode() writes to a gray file.
        if (c.gray)
            for (std::size_t i = 0; i < source.size(); i += 4) source[i + 1] = source[i + 2] = source[i];
        const std::string file = encode(source, c.format);
        const auto expected = premultiplied(source, c.gray);

        std::string error;
        auto whole = decodePicture(file, &error);
        ASSERT_TRUE(whole) << error;
        EXPECT_EQ(whole->pixels, expected);

        auto bands = decodePictureBands(file, 3, &error);
        ASSERT_TRUE(bands) << error;
        EXPECT_EQ(bands->rowsPerBand, 3);
        ASSERT_EQ(bands->bands.size(), 3u) << "rows 3, 3 and 1";
        // The last band holds only its one row, 5 · 4 = 20 bytes, and is not padded to three.
        EXPECT_EQ(bands->bands.back().size(), std::size_t{kW} * 4);
        EXPECT_TRUE(bands->fits(kW, kH));
        EXPECT_FALSE(bands->fits(kW, kH + 1));
        EXPECT_EQ(bands->facts.opaque, !c.alpha);
        EXPECT_EQ(bands->facts.whiteX, 2) << "the white block's middle";
        EXPECT_EQ(bands->facts.whiteY, 3);
        // Joined again, the bands must match the same expected pixels as the whole decode, so both
        // paths agree to the byte.
        EXPECT_EQ(bands->join(), expected);
    }
}

TEST(PictureBands, ADamagedFileGivesNothingAndSaysWhy) {
    const std::string file = encode(sourcePixels(true), PNG_FORMAT_RGBA);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string badCrc = file;
    // The signature takes 8 bytes and the header chunk 25, so the next chunk starts at 33 and byte
    // 40 is the last letter of its type. The checksum covers the type and no longer matches.
    badCrc[40] = static_cast<char>(badCrc[40] ^ 0x5A);  // inside the first chunk after the header
    for (const Case& c : {Case{"truncated", file.substr(0, file.size() / 2)}, Case{"scrambled", badCrc},
                          Case{"not a picture", "GIF89a and some more bytes here"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decodePictureBands(c.bytes, 2, &error));
        EXPECT_FALSE(error.empty());
        // Emptied so that the check below sees a message from decodePicture itself, not the one
        // left by the band decode.
        error.clear();
        EXPECT_FALSE(decodePicture(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}
