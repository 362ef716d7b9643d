/*
 * Shrinks the tour's saved pictures and sets them in a grid with their names, then has the host
 * write each grid as a PNG. The pictures are read back from the output folder by name, so they
 * must be on disk before writeContactSheet is called. It builds each sheet on the host's stage and
 * removes what was there, so the host should hold nothing still needed.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Tour.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

namespace tour {

namespace {
constexpr int kColumns = 6;
// A cell is 720 / 6 = 120 wide and its picture 112, which leaves 4 on either side. The scale is
// then 112 / 720, and a 1280 high screen becomes about 199.1, rounded to 199 pixels for the
// texture.
constexpr double kCellWidth = 720.0 / kColumns;
constexpr double kThumbScale = (kCellWidth - 8) / 720.0;
constexpr double kLabelHeight = 18;
constexpr double kCellHeight = 1280 * kThumbScale + kLabelHeight + 6;
const int kThumbWidth = static_cast<int>(std::lround(720 * kThumbScale));
const int kThumbHeight = static_cast<int>(std::lround(1280 * kThumbScale));

// A picture shrunk to the thumbnail's size by averaging the pixels each thumbnail
// pixel covers: a sheet holds 36 of them, which at full size would cost 36 full
// screens in memory and again on the GPU.
orl::TexturePtr loadThumbnail(const std::filesystem::path& file, int width, int height) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A, so p[3] below is the
    // alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (int ty = 0; ty < height; ++ty) {
        // The source rows under one thumbnail row: 1280 rows into 199 give 0 to 6, then 6 to 12.
        // The max keeps at least one row when the source is smaller than the thumbnail, so the
        // count divided by below is never zero.
        const int y0 = ty * rgba->h / height, y1 = std::max(y0 + 1, (ty + 1) * rgba->h / height);
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = tx * rgba->w / width, x1 = std::max(x0 + 1, (tx + 1) * rgba->w / width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
                const auto* row =
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* p = row + x * 4;
                    const unsigned a = p[3];
                    // Weighting by alpha keeps the hidden colour of clear pixels out of the
                    // average: 200 at alpha 128 adds 100.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * a / 255;  // premultiplied
                    sum[3] += a;
                }
            }
            const auto n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* out = px.data() + (static_cast<std::size_t>(ty) * width + tx) * 4;
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(sum[c] / n);
        }
    }
    SDL_FreeSurface(rgba);
    return std::make_shared<orl::Texture>(width, height, std::move(px), file.filename().string());
}
}  // namespace

bool writeContactSheet(orl::Host& host, const std::filesystem::path& out, const std::vector<std::string>& shots) {
    // One sheet of up to 36 pictures; more pictures make more sheets.
    constexpr std::size_t kPerSheet = kColumns * 6;
    bool ok = true;
    // 80 pictures make sheets starting at 0, 36 and 72, the last with 8. No pictures make no
    // sheet, and the result is true.
    for (std::size_t first = 0, sheet = 0; first < shots.size(); first += kPerSheet, ++sheet) {
        orl::Node& root = host.stage().root();
        root.removeChildren();
        root.add<orl::ColorRect>(720, 1280, orl::Color::rgb(0x2a1a0e));
        const std::size_t last = std::min(first + kPerSheet, shots.size());
        for (std::size_t i = first; i < last; ++i) {
            // Places count from the sheet's first picture: number 44 on the sheet starting at 36
            // is place 8, so column 2, row 1. The division is done in integers before the cast.
            const auto col = static_cast<double>((i - first) % kColumns);
            const auto row = static_cast<double>((i - first) / kColumns);
            auto tex = loadThumbnail(out / (shots[i] + ".png"), kThumbWidth, kThumbHeight);
            // A picture that cannot be loaded leaves its cell empty and does not make the result
            // false.
            if (!tex) continue;
            auto& img = root.add<orl::Image>(orl::TextureRegion::whole(tex));
            img.setSize(720 * kThumbScale, 1280 * kThumbScale);
            img.moveTo(col * kCellWidth + 4, row * kCellHeight + 4);
            orl::TextFormat f;
            f.size = 11;
            f.color = orl::Color::rgb(0xfdf3d7);
            f.align = orl::TextFormat::Align::Center;
            f.wrap = false;
            auto& label = root.add<orl::TextField>(kCellWidth, kLabelHeight, shots[i], f);
            label.moveTo(col * kCellWidth, row * kCellHeight + 4 + 1280 * kThumbScale + 2);
        }
        const std::string name = sheet == 0 ? "contact-sheet.png" : fmt::format("contact-sheet-{}.png", sheet + 1);
        // The picture is taken before ok is looked at, so one failed sheet does not keep the later
        // ones from being written.
        ok = host.picture(out / name) && ok;
    }
    return ok;
}

}  // namespace tour
