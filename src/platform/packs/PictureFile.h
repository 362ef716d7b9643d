#pragma once
// A picture file as a texture's pixel source: decoded when the texture first
// needs its pixels, and again whenever they must be uploaded anew. A prefetch
// decodes on a background thread; such decodes run one at a time, so that a
// screen that asks for many pictures at once does not hold them all half-made.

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
    std::vector<std::uint8_t> take() override;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int width_;
    int height_;
    std::future<std::vector<std::uint8_t>> pending_;
};

}  // namespace orl
