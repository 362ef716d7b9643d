/*
 * Recognises PNG and JPEG data by its first bytes, reads the size from the header and decodes to
 * premultiplied RGBA. Both decoders start with checkPictureHeader(), whose bounds limit what is
 * allocated afterwards. From there a PNG goes through libpng, which writes into row pointers set
 * up beforehand, and a JPEG goes through SDL_image into one block that is copied out row by row.
 * Either library must then find the same size as the header reader did, since the buffers were
 * measured by it.
 */
#include "platform/packs/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace orl {

namespace {
constexpr unsigned char kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t be32(const unsigned char* p) {
    // Big-endian: 00 00 01 00 gives 256. The bytes are widened before the shift because a plain
    // unsigned char would become a signed int, and a high first byte would run into its sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool isPng(std::string_view b) {
    return b.size() >= 8 && std::memcmp(b.data(), kPngMagic, 8) == 0;
}
bool isJpeg(std::string_view b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
           static_cast<unsigned char>(b[2]) == 0xFF;
}

bool pngSize(std::string_view b, int& w, int& h) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    // Eight bytes of signature and four of length put the chunk name at 12, the width at 16 and
    // the height at 20.
    if (std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t uw = be32(p + 16), uh = be32(p + 20);
    // Keeps the casts below from turning negative. A size of 0 passes here and is refused by
    // checkPictureHeader().
    if (uw > INT32_MAX || uh > INT32_MAX) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

// Walks the marker segments after the two-byte start marker until a frame header gives the size.
// Every turn moves i forward, so damaged data ends the walk with false.
bool jpegSize(std::string_view b, int& w, int& h) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (p[i] != 0xFF) return false;
        const unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone, with no length after them; reading one would take the next
        // marker's bytes for a length.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        const std::size_t length = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        // The length counts its own two bytes, so less than 2 is malformed. A segment of length 16
        // at offset 2 puts the next marker at 20.
        if (length < 2) return false;
        // C4, C8 and CC lie in the range of frame headers but carry tables or are reserved, so
        // their bytes hold no size.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            // Marker, length and precision take five bytes, then height comes before width: 01 E0
            // 02 80 means 640 wide and 480 high.
            if (i + 9 > b.size()) return false;
            h = (p[i + 5] << 8) | p[i + 6];
            w = (p[i + 7] << 8) | p[i + 8];
            return true;
        }
        i += 2 + length;
    }
    return false;
}

void initImageLibrary() {
    static std::once_flag once;
    // Decodes may start on several threads at once; call_once lets one set the library up while
    // the others wait.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}
}  // namespace

void endPictureThread() {
    SDL_TLSCleanup();
}

bool pictureSize(std::string_view bytes, int& width, int& height) {
    if (isPng(bytes)) return pngSize(bytes, width, height);
    if (isJpeg(bytes)) return jpegSize(bytes, width, height);
    return false;
}

bool checkPictureHeader(std::string_view bytes, int& width, int& height, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return false;
    };
    int w = 0, h = 0;
    if (!isPng(bytes) && !isJpeg(bytes)) return fail("not a PNG or JPEG picture");
    if (!pictureSize(bytes, w, h)) return fail("picture header is damaged or truncated");
    // The side limit alone would let 8192x8192 through, four times the pixel limit, while
    // 8192x2048 just fits. The product is taken in 64 bits, and width and height stay untouched on
    // failure.
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        static_cast<std::int64_t>(w) * h > kMaxPicturePixels)
        return fail("picture size " + std::to_string(w) + "x" + std::to_string(h) + " is out of bounds");
    width = w;
    height = h;
    return true;
}

namespace {

void premultiplyRow(std::uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
        const unsigned a = p[3];
        // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100. Alpha 255 leaves a colour as
        // it is and alpha 0 makes it 0. The row must hold straight alpha, as a second pass would
        // darken it again.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
    }
}

// Decodes through the image library: a JPEG, into one block.
bool decodeWhole(std::string_view bytes, int w, int h, std::vector<std::uint8_t>& pixels, std::string& why) {
    initImageLibrary();
    // Reads the caller's bytes in place, so they must stay until the load below is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        why = SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = isPng(bytes) ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) {
        why = std::string("cannot decode picture: ") + IMG_GetError();
        return false;
    }
    // Converted only when it is not RGBA already: a third copy of a large picture
    // is what sets the peak of memory while it decodes.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is tested, so a failed conversion leaves nothing behind. Without
        // a conversion rgba is this same surface and is freed once, further down.
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        why = std::string("cannot convert picture: ") + SDL_GetError();
        return false;
    }
    // The copy below runs by w and h; a smaller surface would be read past its end.
    if (rgba->w != w || rgba->h != h) {
        SDL_FreeSurface(rgba);
        why = "picture size differs from its header";
        return false;
    }
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = pixels.data() + static_cast<std::size_t>(y) * w * 4;
        // A surface's pitch may exceed w * 4, so rows are copied singly to close the gaps.
        std::memcpy(dst, src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(w) * 4);
        premultiplyRow(dst, w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// What the PNG library's callbacks need: the bytes left, and room for its message.
struct PngInput {
    std::string_view bytes;
    std::size_t at = 0;
    char why[160] = "cannot decode picture";
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    // Compared by subtraction because at never passes the size, whereas adding count could wrap.
    // png_error() does not return, so the copy is not reached.
    if (count > in->bytes.size() - in->at) png_error(png, "picture is truncated");
    std::memcpy(out, in->bytes.data() + in->at, count);
    in->at += count;
}

// libpng requires that its error handler not return: the message is saved first, cut to fit, and
// the jump lands at the setjmp in readPngRows().
void pngError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(in->why, sizeof in->why, "cannot decode picture: %s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Reads every row of a PNG as 8-bit RGBA into rows[]. Only plain locals live
// across the library's jump back on an error.
bool readPngRows(PngInput& in, int w, int h, png_bytep* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Errors from the calls below come back here. png and info were set before this point and are
    // not changed until they are destroyed, so their values still hold after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &in, pngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    if (static_cast<int>(png_get_image_width(png, info)) != w || static_cast<int>(png_get_image_height(png, info)) != h)
        png_error(png, "size differs from its header");
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // The steps from here bring each colour type to four 8-bit channels. A 4-bit grey picture
    // without transparency is widened to 8 bits, spread to RGB and given an alpha of 255.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the transformations: the row size tested next is the one they produce.
    png_read_update_info(png, info);
    // The last check before libpng writes through rows[]: a width of 100 must mean exactly 400
    // bytes a row.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected pixel layout");
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::optional<PixelBands> decodePictureBands(std::string_view bytes, int rowsPerBand, std::string* error) {
    auto fail = [&](std::string text) -> std::optional<PixelBands> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    int w = 0, h = 0;
    if (!checkPictureHeader(bytes, w, h, error)) return std::nullopt;
    PixelBands out;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    if (isPng(bytes)) {
        out.rowsPerBand = std::clamp(rowsPerBand, 1, h);
        std::vector<png_bytep> rows(static_cast<std::size_t>(h));
        for (int y = 0; y < h; y += out.rowsPerBand) {
            const int n = std::min(out.rowsPerBand, h - y);
            auto& band = out.bands.emplace_back(rowBytes * static_cast<std::size_t>(n));
            // Row pointers lead into the bands' own buffers. With 1000 rows and 300 to a band
            // there are bands of 300, 300, 300 and 100, and row 650 starts 50 rows into the third.
            for (int r = 0; r < n; ++r) rows[static_cast<std::size_t>(y + r)] = band.data() + rowBytes * r;
        }
        PngInput in{bytes};
        if (!readPngRows(in, w, h, rows.data())) return fail(in.why);
        // Waits until the whole picture is read, since an interlaced PNG returns to the same rows
        // in several passes.
        for (int y = 0; y < h; ++y) premultiplyRow(rows[static_cast<std::size_t>(y)], w);
        out.facts = readPixelFacts(w, h, [&](int y) { return rows[static_cast<std::size_t>(y)]; });
        return out;
    }
    std::vector<std::uint8_t> pixels;
    std::string why;
    if (!decodeWhole(bytes, w, h, pixels, why)) return fail(why);
    out.rowsPerBand = h;
    // Must come before the move below, which takes the pixels away from this lambda.
    out.facts = readPixelFacts(w, h, [&](int y) { return pixels.data() + rowBytes * static_cast<std::size_t>(y); });
    out.bands.push_back(std::move(pixels));
    return out;
}

std::optional<DecodedPicture> decodePicture(std::string_view bytes, std::string* error) {
    int w = 0, h = 0;
    if (!checkPictureHeader(bytes, w, h, error)) return std::nullopt;
    DecodedPicture out;
    out.width = w;
    out.height = h;
    if (isPng(bytes)) {
        // One band of every row: the block itself, never joined.
        auto bands = decodePictureBands(bytes, h, error);
        if (!bands) return std::nullopt;
        out.pixels = bands->join();
        return out;
    }
    std::string why;
    if (!decodeWhole(bytes, w, h, out.pixels, why)) {
        if (error) *error = std::move(why);
        return std::nullopt;
    }
    return out;
}

}  // namespace orl
