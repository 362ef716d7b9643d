#include "platform/packs/PictureFile.h"

#include <chrono>
#include <semaphore>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/packs/Pictures.h"
#include "platform/packs/TextureManager.h"

namespace orl {

namespace {
// Background decodes take turns, this many at a time.
constexpr std::ptrdiff_t kDecodesAtOnce = 1;
std::counting_semaphore<kDecodesAtOnce>& decodeTurns() {
    static std::counting_semaphore<kDecodesAtOnce> turns(kDecodesAtOnce);
    return turns;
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
        decodeTurns().acquire();
        struct Release {
            ~Release() { decodeTurns().release(); }
        } release;
        auto pixels = decodeFile(path, w, h);
        endPictureThread();
        return pixels;
    });
}

bool PictureFile::ready() {
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<std::uint8_t> PictureFile::take() {
    if (pending_.valid()) return pending_.get();
    return decodeFile(path_, width_, height_);
}

}  // namespace orl
