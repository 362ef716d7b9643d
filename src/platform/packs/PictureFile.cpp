#include "platform/packs/PictureFile.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/packs/Pictures.h"
#include "platform/packs/TextureManager.h"

namespace orl {

namespace {
// Background decodes run this many at a time: a screen's pictures come in
// together without every one of them half-made at once.
constexpr int kDecodesAtOnce = 3;

// What background decodes hold, running or done and not yet taken, and whose turn
// comes next.
struct Waiting {
    std::mutex lock;
    std::condition_variable changed;
    std::int64_t bytes = 0;
    int running = 0;
    // Decodes that a draw waits for and that have not started: they go first.
    int wantedQueued = 0;
    // Decodes inside their wait for a turn.
    int queued = 0;
};
// Never destroyed: a decode still waiting for its turn when the program ends
// (its texture outlives main) must not find its condition gone.
Waiting& waiting() {
    static Waiting& w = *new Waiting;
    return w;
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

// One prefetch's standing with the others, shared with its thread.
struct PictureFile::Turn {
    bool wanted = false;   // a draw waits for it
    bool dropped = false;  // its texture has gone
    bool started = false;  // its decode has begun (or it has been given up)
    std::int64_t held = 0;
};

PictureFile::PictureFile(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {}

// A prefetch still running is told that nobody wants it and waited for: it reads
// nothing of this object, but its thread must end before the program may.
PictureFile::~PictureFile() {
    if (!pending_.valid()) return;
    mark(false, true);
    finish();
}

TexturePtr PictureFile::texture(const std::filesystem::path& path, int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::make_shared<PictureFile>(path, width, height),
                                     std::move(name));
}

std::int64_t PictureFile::waitingBytes() {
    std::lock_guard hold(waiting().lock);
    return waiting().bytes;
}

int PictureFile::queued() {
    std::lock_guard hold(waiting().lock);
    return waiting().queued;
}

void PictureFile::mark(bool wanted, bool dropped) {
    if (!turn_) return;
    {
        std::lock_guard hold(waiting().lock);
        Turn& t = *turn_;
        const bool queued = t.wanted && !t.started && !t.dropped;
        t.wanted = t.wanted || wanted;
        t.dropped = t.dropped || dropped;
        waiting().wantedQueued += int(t.wanted && !t.started && !t.dropped) - int(queued);
    }
    waiting().changed.notify_all();
}

void PictureFile::prefetch() {
    if (pending_.valid()) return;
    turn_ = std::make_shared<Turn>();
    const std::int64_t bytes = static_cast<std::int64_t>(width_) * height_ * 4;
    pending_ = std::async(std::launch::async, [path = path_, w = width_, h = height_, turn = turn_, bytes] {
        Waiting& all = waiting();
        {
            std::unique_lock hold(all.lock);
            // A free turn, and then a picture a draw waits for, or else one that
            // keeps what waits for its upload under the limit.
            ++all.queued;
            all.changed.wait(hold, [&] {
                return turn->dropped || (all.running < kDecodesAtOnce &&
                                         (turn->wanted || (all.wantedQueued == 0 &&
                                                           (all.bytes == 0 || all.bytes + bytes <= kWaitingBytes))));
            });
            --all.queued;
            if (turn->wanted && !turn->dropped) --all.wantedQueued;
            turn->started = true;
            if (turn->dropped) return std::optional<PixelBands>{};
            all.bytes += bytes;
            turn->held = bytes;
            ++all.running;
        }
        auto bands = decodeFile(path, w, h);
        {
            std::lock_guard hold(all.lock);
            --all.running;
        }
        all.changed.notify_all();
        endPictureThread();
        return bands;
    });
}

std::optional<PixelBands> PictureFile::finish() {
    auto bands = pending_.get();
    {
        std::lock_guard hold(waiting().lock);
        waiting().bytes -= std::exchange(turn_->held, 0);
    }
    waiting().changed.notify_all();
    turn_.reset();
    return bands;
}

bool PictureFile::ready() {
    if (!pending_.valid()) return false;
    mark(true, false);
    return pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<PixelBands> PictureFile::takeBands() {
    std::optional<PixelBands> bands;
    if (pending_.valid()) {
        mark(true, false);
        bands = finish();
    } else {
        bands = decodeFile(path_, width_, height_);
    }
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
