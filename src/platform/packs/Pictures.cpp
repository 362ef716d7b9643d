#include "platform/packs/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace orl {

namespace {
constexpr unsigned char kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t be32(const unsigned char* p) {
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
    if (std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t uw = be32(p + 16), uh = be32(p + 20);
    if (uw > INT32_MAX || uh > INT32_MAX) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}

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
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        const std::size_t length = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        if (length < 2) return false;
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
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
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        static_cast<std::int64_t>(w) * h > kMaxPicturePixels)
        return fail("picture size " + std::to_string(w) + "x" + std::to_string(h) + " is out of bounds");
    width = w;
    height = h;
    return true;
}

std::optional<DecodedPicture> decodePicture(std::string_view bytes, std::string* error) {
    auto fail = [&](std::string text) -> std::optional<DecodedPicture> {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    int w = 0, h = 0;
    if (!checkPictureHeader(bytes, w, h, error)) return std::nullopt;
    const bool png = isPng(bytes);

    initImageLibrary();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail(SDL_GetError());
    SDL_Surface* loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return fail(std::string("cannot decode picture: ") + IMG_GetError());
    // Converted only when it is not RGBA already: a third copy of a large atlas is
    // what sets the peak of memory while it decodes.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) return fail(std::string("cannot convert picture: ") + SDL_GetError());
    if (rgba->w != w || rgba->h != h) {
        SDL_FreeSurface(rgba);
        return fail("picture size differs from its header");
    }

    DecodedPicture out;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const unsigned a = row[x * 4 + 3];
            for (int c = 0; c < 3; ++c) dst[x * 4 + c] = static_cast<std::uint8_t>((row[x * 4 + c] * a + 127) / 255);
            dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace orl
