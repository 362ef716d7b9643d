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
constexpr double kCellWidth = 720.0 / kColumns;
constexpr double kThumbScale = (kCellWidth - 8) / 720.0;
constexpr double kLabelHeight = 18;
constexpr double kCellHeight = 1280 * kThumbScale + kLabelHeight + 6;

orl::TexturePtr loadPng(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, px.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const unsigned a = px[i + 3];
        for (int c = 0; c < 3; ++c) px[i + c] = static_cast<std::uint8_t>(px[i + c] * a / 255);
    }
    return std::make_shared<orl::Texture>(w, h, std::move(px), file.filename().string());
}
}  // namespace

bool writeContactSheet(orl::Host& host, const std::filesystem::path& out, const std::vector<std::string>& shots) {
    // One sheet of up to 36 pictures; more pictures make more sheets.
    constexpr std::size_t kPerSheet = kColumns * 6;
    bool ok = true;
    for (std::size_t first = 0, sheet = 0; first < shots.size(); first += kPerSheet, ++sheet) {
        orl::Node& root = host.stage().root();
        root.removeChildren();
        root.add<orl::ColorRect>(720, 1280, orl::Color::rgb(0x2a1a0e));
        const std::size_t last = std::min(first + kPerSheet, shots.size());
        for (std::size_t i = first; i < last; ++i) {
            const auto col = static_cast<double>((i - first) % kColumns);
            const auto row = static_cast<double>((i - first) / kColumns);
            auto tex = loadPng(out / (shots[i] + ".png"));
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
        ok = host.picture(out / name) && ok;
    }
    return ok;
}

}  // namespace tour
