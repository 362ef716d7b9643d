#pragma once
// A pack manager: queues asset packs (a name, its folders and its frame rate),
// loads them one after another with progress, and builds their named objects.
//
// While a queue loads, further queueing and loading are ignored, and so is a
// name that is registered or queued already (written to the log only in verbose
// mode). Progress arrives on later steps of the loop; the ratio 1 comes once,
// after the last pack is registered, and never when a pack fails.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

namespace orl {

class AssetLibrary;
class Image;
class MovieClip;
class Node;
class Pack;
class TextureManager;

class PackManager : public Owner {
public:
    static constexpr std::size_t kMaxLayoutBytes = 32u << 20;

    using Progress = std::function<void(double)>;
    using ErrorFn = std::function<void(const std::string&)>;

    explicit PackManager(double contentScale = 1, bool mipMaps = false);
    PackManager(double contentScale, bool mipMaps, AssetLibrary& library);
    ~PackManager() override;

    void enqueue(const std::string& name, std::vector<std::filesystem::path> folders, double framesPerSecond);
    // Loads the queue. A picture that cannot be used is reported to onError and
    // left out; a pack whose layout cannot be used is reported and ends the load
    // (no ratio 1), keeping the packs registered before it.
    void loadQueue(Progress onProgress, ErrorFn onError = {});
    bool loading() const { return loading_; }
    // Drops every pack with its textures. Objects already built keep what they show
    // but no longer animate.
    void purge();

    bool hasPack(std::string_view name) const;
    Pack* pack(std::string_view name) const;

    // Built objects by name, or null when no pack holds the name (the failure, if
    // any, is logged and kept in lastError()). A clip is looked for in "mc" first,
    // then in "bdc".
    std::unique_ptr<MovieClip> buildMovieClip(std::string_view name);
    std::unique_ptr<Image> buildImage(std::string_view name);
    std::unique_ptr<Node> buildSprite(std::string_view name);
    std::unique_ptr<Node> buildButton(std::string_view name);
    std::unique_ptr<Node> buildScale9Image(std::string_view name);
    std::unique_ptr<Node> buildShapeImage(std::string_view name);
    std::unique_ptr<Node> buildComponent(std::string_view name);
    std::unique_ptr<Node> buildParticleEmitter(std::string_view name);
    const std::string& lastError() const { return lastError_; }

    bool verbose = false;

private:
    struct Queued {
        std::string name;
        std::vector<std::filesystem::path> folders;
        double fps;
    };
    void refuse(const std::string& why) const;
    void loadNext();
    void onFolderProgress(double ratio);
    void finishPack();
    void fail(const std::string& why);
    void report(double ratio);
    std::unique_ptr<Node> buildAny(std::string_view kind, std::string_view name);

    double scale_;
    bool mipMaps_;
    AssetLibrary& library_;
    std::vector<Queued> queue_;
    std::vector<std::unique_ptr<Pack>> packs_;
    bool loading_ = false;
    std::size_t total_ = 0;
    std::size_t done_ = 0;
    std::unique_ptr<TextureManager> current_;
    Progress onProgress_;
    ErrorFn onError_;
    std::string lastError_;
};

}  // namespace orl
