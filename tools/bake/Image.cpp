/*
 * Implements the pixel work on pictures and their export. Trimming goes through opaqueBounds() and
 * crop(), and blit() places a picture in a larger one. Both writers finish with a rename, so a
 * failed encode leaves an existing file alone.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>

#include "Error.h"
#include "Files.h"

namespace orl::bake {

IntRect Image::opaqueBounds() const {
    // The limits start inside out, so maxX is still -1 if no pixel is visible. Pixels in columns 3
    // to 5 give a width of 5 - 3 + 1 = 3.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alpha(at(x, y)) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Does no bounds check: r must lie within the picture.
Image Image::crop(const IntRect& r) const {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y) {
        std::copy_n(&pixels_[std::size_t(r.y + y) * width_ + r.x], r.w, &out.pixels_[std::size_t(y) * r.w]);
    }
    return out;
}

void Image::blit(const Image& src, int x0, int y0, int extrude) {
    if (src.width_ == 0 || src.height_ == 0) return;
    // With a source 2 wide, x0 = 10 and extrude = 1, x runs from -1 to 2: columns 9 to 12 receive
    // source columns 0, 0, 1, 1. Pixels are replaced, not blended, and those off the target are
    // skipped.
    for (int y = -extrude; y < src.height_ + extrude; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= height_) continue;
        int sy = std::clamp(y, 0, src.height_ - 1);
        for (int x = -extrude; x < src.width_ + extrude; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= width_) continue;
            at(tx, ty) = src.at(std::clamp(x, 0, src.width_ - 1), sy);
        }
    }
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void Image::writePng(const std::filesystem::path& path) const {
    // cairo wants a writable buffer even for reading; copy keeps this method const.
    std::vector<std::uint32_t> copy = pixels_;
    // An empty picture is written as one transparent pixel.
    if (copy.empty()) copy.push_back(0);
    int w = std::max(width_, 1), h = std::max(height_, 1);
    // The surface borrows the buffer, so copy must live until the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()),
                                                                   CAIRO_FORMAT_ARGB32, w, h, w * 4);
    std::string bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError(path.string() + ": " + cairo_status_to_string(status));
    writeFileAtomic(path, bytes);
}

void Image::writeJpeg(const std::filesystem::path& path, int quality) const {
    static const int jpegReady = IMG_Init(IMG_INIT_JPG);
    (void)jpegReady;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) throw BakeError(path.string() + ": " + SDL_GetError());
    for (int y = 0; y < height_; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond three bytes a pixel.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            // Premultiplied colour is the colour over black.
            std::uint32_t px = at(x, y);
            // The casts keep the low byte: 0x80402010 gives 0x40, 0x20, 0x10, and alpha is
            // dropped.
            row[x * 3 + 0] = std::uint8_t(px >> 16);
            row[x * 3 + 1] = std::uint8_t(px >> 8);
            row[x * 3 + 2] = std::uint8_t(px);
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".part";
    // SDL_image writes to a named file here, so the ".part" and rename steps are repeated instead
    // of calling writeFileAtomic().
    int rc = IMG_SaveJPG(surface, temp.c_str(), quality);
    SDL_FreeSurface(surface);
    if (rc != 0) throw BakeError(path.string() + ": " + IMG_GetError());
    std::filesystem::rename(temp, path, ec);
    if (ec) throw BakeError(path.string() + ": " + ec.message());
}

}  // namespace orl::bake
