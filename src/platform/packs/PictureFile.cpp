#include "platform/packs/PictureFile.h"

#include <mutex>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/packs/Pictures.h"
#include "platform/packs/TextureManager.h"

namespace orl {

namespace {
// Background decodes take turns.
std::mutex& decodeTurn() {
    static std::mutex turn;
    return turn;
}

std::vector<std::uint8_t> decodeFile(const std::filesystem::path& path, int width, int height) {
    std::string why;
    if (auto bytes = files::read(path, TextureManager::kMaxFileBytes, &why)) {
        if (auto picture = decodePicture(*bytes, &why)) {
            if (picture->width == width && picture->height == height) return std::move(picture->pixels);
            why = fmt::format("is {}×{} now, not {}×{}", picture->width, picture->height, width, height);
        }
    }
    log::problemOnce("picture-file:" + path.string(), fmt::format("{}: {}", path.string(), why));
    return {};
}
}  // namespace

PictureFile::PictureFile(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {}

// A prefetch still running is waited for: it reads nothing of this object, but
// its thread must end before the program may.
PictureFile::~PictureFile() = default;

TexturePtr PictureFile::texture(const std::filesystem::path& path, int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::make_shared<PictureFile>(path, width, height),
                                     std::move(name));
}

void PictureFile::prefetch() {
    if (pending_.valid()) return;
    pending_ = std::async(std::launch::async, [path = path_, w = width_, h = height_] {
        std::lock_guard turn(decodeTurn());
        auto pixels = decodeFile(path, w, h);
        endPictureThread();
        return pixels;
    });
}

std::vector<std::uint8_t> PictureFile::take() {
    if (pending_.valid()) return pending_.get();
    return decodeFile(path_, width_, height_);
}

}  // namespace orl
