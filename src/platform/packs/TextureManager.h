#pragma once
// The texture manager: loads queued folders and files with progress, reading them
// on a background thread, and hands out their textures and atlas regions by name.
// A picture is only checked at its header when it loads; its pixels are decoded
// when its texture is first asked for or drawn, and not kept in memory once the
// GPU has them. Files that are no picture or atlas are held as raw bytes by name.
//
// Names are file names without extension, or an atlas's frame names. A name that
// is not there is logged once and gives an empty region, never a crash.

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Texture.h"

namespace orl {

class TextureManager : public Owner {
public:
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    using Progress = std::function<void(double)>;
    using ErrorFn = std::function<void(const std::string&)>;

    // scale: texture pixels per design pixel. mipMaps: wanted for the textures made here.
    explicit TextureManager(double scale = 1, bool mipMaps = false);
    ~TextureManager() override;

    // A folder (read with its subfolders) or a single file, for the next load.
    void enqueue(const std::filesystem::path& folderOrFile);
    // Loads what is queued. Progress (0..1) arrives on later steps of the loop; 1 comes
    // once, when everything is in. Each file that cannot be used is reported to onError
    // with its name and skipped; a picture damaged past its header is found when it is
    // first decoded, logged once with its name, and drawn as nothing. Ignored while a
    // load runs.
    void loadQueue(Progress onProgress, ErrorFn onError = {});
    bool loading() const { return loading_; }

    // The region of that name; empty (and logged once) when there is none.
    TextureRegion getTexture(std::string_view name) const;
    // The same without logging, for callers that report a missing name themselves.
    std::optional<TextureRegion> findTexture(std::string_view name) const;
    // Names of the regions that start with prefix, sorted.
    std::vector<std::string> textureNames(std::string_view prefix = {}) const;
    // A raw file's bytes by name, and where it came from; null when there is none.
    const std::string* getBytes(std::string_view name) const;
    std::filesystem::path bytesPath(std::string_view name) const;

    // Adds a region made elsewhere (a picture drawn at run time); a taken name is kept.
    void addTexture(const std::string& name, TextureRegion region);

    // Drops every texture, region and raw file.
    void purge();

    double scale() const { return scale_; }
    bool mipMaps() const { return mipMaps_; }

private:
    struct FileResult;
    void accept(FileResult result);
    void finish();
    void registerAll();
    void fail(const std::string& text);
    void addRegion(const std::string& name, TextureRegion region, const std::filesystem::path& from);

    double scale_;
    bool mipMaps_;
    std::vector<std::filesystem::path> queue_;
    bool loading_ = false;
    std::size_t total_ = 0;
    std::size_t done_ = 0;
    Progress onProgress_;
    ErrorFn onError_;
    std::vector<FileResult> results_;

    std::map<std::string, TextureRegion, std::less<>> regions_;
    struct RawFile {
        std::string bytes;
        std::filesystem::path path;
    };
    std::map<std::string, RawFile, std::less<>> raw_;

    std::shared_ptr<std::atomic<bool>> cancel_;
    std::thread worker_;
};

}  // namespace orl
