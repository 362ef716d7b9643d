#include "platform/packs/PictureFile.h"

#include <algorithm>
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

// Bands of about this many bytes: each large enough to be mapped on its own, so
// that freeing it after its upload gives the memory back at once.
constexpr std::size_t kBandBytes = 1u << 20;

std::optional<PixelBands> decodeFile(const std::filesystem::path& path, int width, int height) {
    std::string why;
    if (auto bytes = files::read(path, TextureManager::kMaxFileBytes, &why)) {
        int w = 0, h = 0;
        if (!pictureSize(*bytes, w, h) || (w == width && h == height)) {
            const int rows =
                static_cast<int>(std::max<std::size_t>(1, kBandBytes / (static_cast<std::size_t>(width) * 4)));
            if (auto bands = decodePictureBands(*bytes, rows, &why)) return bands;
        } else {
            why = fmt::format("is {}×{} now, not {}×{}", w, h, width, height);
        }
    }
    log::problemOnce("picture-file:" + path.string(), fmt::format("{}: {}", path.string(), why));
    return std::nullopt;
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
        auto bands = decodeFile(path, w, h);
        endPictureThread();
        return bands;
    });
}

bool PictureFile::ready() {
    return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<PixelBands> PictureFile::takeBands() {
    auto bands = pending_.valid() ? pending_.get() : decodeFile(path_, width_, height_);
    // A source that gives nothing has said why; the texture then asks take().
    if (!bands) failed_ = true;
    return bands;
}

std::vector<std::uint8_t> PictureFile::take() {
    if (failed_) {
        failed_ = false;
        return {};
    }
    auto bands = takeBands();
    failed_ = false;
    return bands ? bands->join() : std::vector<std::uint8_t>{};
}

}  // namespace orl
