#pragma once
// A picture file as a texture's pixel source: decoded when the texture first
// needs its pixels, and again whenever they must be uploaded anew, in bands of
// rows that an upload frees one by one. A prefetch
// decodes on a background thread; such decodes run one at a time, so that a
// screen that asks for many pictures does not hold them all half-made (two large
// atlases decoding side by side raise the peak of memory by some 25 MB).

#include <filesystem>
#include <future>
#include <memory>

#include "platform/render/Texture.h"

namespace orl {

class PictureFile final : public PixelSource {
public:
    // width and height: what the file's header gave when it was listed; pixels of
    // another size (the file has changed since) are refused.
    PictureFile(std::filesystem::path path, int width, int height);
    ~PictureFile() override;

    // A texture of the file's size, without pixels until it is drawn.
    static TexturePtr texture(const std::filesystem::path& path, int width, int height, std::string name);

    void prefetch() override;
    bool ready() override;
    std::vector<std::uint8_t> take() override;
    std::optional<PixelBands> takeBands() override;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int width_;
    int height_;
    std::future<std::optional<PixelBands>> pending_;
    // The last takeBands() found nothing: the take() that follows it gives nothing
    // at once instead of reading the file again.
    bool failed_ = false;
};

}  // namespace orl
