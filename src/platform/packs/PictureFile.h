#pragma once
// A picture file as a texture's pixel source: decoded when the texture first
// needs its pixels, and again whenever they must be uploaded anew, in bands of
// rows that an upload frees one by one. A prefetch decodes on a background
// thread; such decodes run a few at a time, so that a screen that asks for many
// pictures does not hold them all half-made, and a new one starts only while
// the pictures decoded and not yet uploaded are few (a screen asks for all its
// pictures before its first draw takes any), unless its own is wanted now. A
// picture that a draw wants takes the next free turn before the others.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>

#include "platform/render/Texture.h"

namespace orl {

class PictureFile final : public PixelSource {
public:
    // Bytes of pixels that background decodes may hold, running or done and not
    // yet taken, before another one waits; one picture always may.
    static constexpr std::int64_t kWaitingBytes = 8 << 20;

    // width and height: what the file's header gave when it was listed; pixels of
    // another size (the file has changed since) are refused.
    PictureFile(std::filesystem::path path, int width, int height);
    ~PictureFile() override;

    // A texture of the file's size, without pixels until it is drawn.
    static TexturePtr texture(const std::filesystem::path& path, int width, int height, std::string name);

    void prefetch() override;
    // Also marks the picture as wanted now: its decode no longer waits for others.
    bool ready() override;
    std::vector<std::uint8_t> take() override;
    std::optional<PixelBands> takeBands() override;

    const std::filesystem::path& path() const { return path_; }

    // Bytes that background decodes hold now, running or done and not yet taken.
    static std::int64_t waitingBytes();
    // Background decodes waiting for their turn now. One counted here has found
    // that its turn has not come, and starts only once something ends or is taken.
    static int queued();

private:
    struct Turn;
    // Lets the decode go ahead of the others, or tells it that nobody wants it.
    void mark(bool wanted, bool dropped);
    // Waits for a prefetch and gives back what it held.
    std::optional<PixelBands> finish();

    std::filesystem::path path_;
    int width_;
    int height_;
    std::shared_ptr<Turn> turn_;
    std::future<std::optional<PixelBands>> pending_;
    // The last takeBands() found nothing: the take() that follows it gives nothing
    // at once instead of reading the file again.
    bool failed_ = false;
};

}  // namespace orl
