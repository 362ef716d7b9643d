/*
 * Loads queued asset packs one after another and builds objects by name from the registered ones.
 * loadQueue starts loadNext, which loads the front entry's folders into a TextureManager; when
 * that reaches ratio 1, finishPack is posted to register the pack and either start the next or end
 * the load. A layout that cannot be used goes to fail, which drops the rest of the queue. The
 * steps handed to the loop and the texture manager are wrapped in whileAlive, tying them to the
 * manager's life. The build methods share buildAny, which turns a PackError into null and
 * lastError_.
 */
#include "platform/packs/PackManager.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/io/Compression.h"
#include "platform/io/Xml.h"
#include "platform/packs/AssetLibrary.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/Pack.h"
#include "platform/packs/PackError.h"
#include "platform/packs/TextureManager.h"

namespace orl {

namespace fs = std::filesystem;

PackManager::PackManager(double contentScale, bool mipMaps)
    : PackManager(contentScale, mipMaps, AssetLibrary::shared()) {}

PackManager::PackManager(double contentScale, bool mipMaps, AssetLibrary& library)
    : scale_(contentScale), mipMaps_(mipMaps), library_(library) {}

PackManager::~PackManager() {
    current_.reset();
    endLife();
}

void PackManager::refuse(const std::string& why) const {
    if (verbose) log::debug("pack manager: {}", why);
}

bool PackManager::hasPack(std::string_view name) const {
    return pack(name) != nullptr;
}

// Packs are held by unique_ptr, so a returned pointer stays valid while more packs are registered,
// until purge or the manager's end.
Pack* PackManager::pack(std::string_view name) const {
    for (const auto& p : packs_)
        if (p->name() == name) return p.get();
    return nullptr;
}

void PackManager::enqueue(const std::string& name, std::vector<fs::path> folders, double framesPerSecond) {
    if (loading_) return refuse("queueing \"" + name + "\" during a load is ignored");
    if (hasPack(name)) return refuse("pack \"" + name + "\" is registered already");
    for (const Queued& q : queue_)
        if (q.name == name) return refuse("pack \"" + name + "\" is queued already");
    queue_.push_back({name, std::move(folders), framesPerSecond});
}

void PackManager::loadQueue(Progress onProgress, ErrorFn onError) {
    if (loading_) return refuse("a load is running already");
    loading_ = true;
    onProgress_ = std::move(onProgress);
    onError_ = std::move(onError);
    total_ = queue_.size();
    done_ = 0;
    // An empty queue also completes with ratio 1, but on a later loop step, so the callback does
    // not run inside loadQueue. loading_ is cleared before the report, so the callback may start
    // another load.
    if (total_ == 0) {
        Loop::current().post(whileAlive([this] {
            loading_ = false;
            report(1);
        }));
        return;
    }
    loadNext();
}

void PackManager::report(double ratio) {
    if (onProgress_) {
        // A copy is called, because the callback may lead to onProgress_ being replaced or
        // destroyed while it still runs.
        auto progress = onProgress_;
        progress(ratio);
    }
}

void PackManager::loadNext() {
    const Queued& q = queue_.front();
    current_ = std::make_unique<TextureManager>(scale_, mipMaps_);
    for (const fs::path& folder : q.folders) current_->enqueue(folder);
    current_->loadQueue(whileAlive([this](double r) { onFolderProgress(r); }), whileAlive([this](const std::string& e) {
                            if (onError_) {
                                auto report = onError_;
                                report(e);
                            }
                        }));
}

void PackManager::onFolderProgress(double ratio) {
    // Each pack takes an equal share of the total: with 4 packs, 1 done and the second half
    // loaded, the ratio is 1/4 + 0.5/4 = 0.375. A pack's own ratio 1 is not reported here;
    // finishPack reports once the pack is registered.
    if (ratio < 1) {
        const double n = static_cast<double>(total_);
        report(static_cast<double>(done_) / n + ratio / n);
        return;
    }
    // Called from inside the texture manager's completion; leave it before it goes.
    Loop::current().post(whileAlive([this] { finishPack(); }));
}

// Ends the load for the failed pack and those queued behind it; packs_ is left alone. The state is
// reset and onError_ moved out before the call, so the error callback may queue and load again.
void PackManager::fail(const std::string& why) {
    lastError_ = why;
    log::error("{}", why);
    loading_ = false;
    queue_.clear();
    current_.reset();
    onProgress_ = {};
    if (auto report = std::exchange(onError_, {})) report(why);
}

void PackManager::finishPack() {
    const Queued q = queue_.front();
    if (!library_.initialised())
        return fail(fmt::format("pack \"{}\": the asset library has no display root yet, so it is not built", q.name));
    // The layout is the file entry that bears the pack's own name. It is read, and its path taken,
    // before current_ is moved into the Pack below.
    const std::string* bytes = current_->getBytes(q.name);
    if (!bytes) return fail(fmt::format("pack \"{}\": its folders hold no layout file named \"{}\"", q.name, q.name));
    const fs::path file = current_->bytesPath(q.name);
    std::string why;
    // The limit bounds the unpacked size, 32 MiB, however small the packed bytes are.
    auto text = compression::inflate(*bytes, kMaxLayoutBytes, &why);
    if (!text) return fail(fmt::format("{}: {}", file.string(), why));
    auto layout = parseJson(*text, &why, file.string());
    if (!layout) return fail(why);
    if (!layout->is_object()) return fail(fmt::format("{}: the layout is not a JSON object", file.string()));

    // This empties current_; loadNext makes a fresh texture manager for the next pack.
    packs_.push_back(
        std::make_unique<Pack>(q.name, q.fps, std::move(current_), std::move(*layout), file, library_.root()));
    queue_.erase(queue_.begin());
    ++done_;
    const double n = static_cast<double>(total_);
    // Loading is marked finished and both callbacks are released before the final call, so it may
    // queue and start a new load. No member is touched after it.
    if (queue_.empty()) {
        loading_ = false;
        onError_ = {};
        auto progress = std::exchange(onProgress_, {});
        if (progress) progress(1);
        return;
    }
    // With 4 packs and 3 still queued this gives 1 - 3/4 = 0.25, where the next pack's folder
    // progress starts.
    report(1 - static_cast<double>(queue_.size()) / n);
    if (alive() && loading_) loadNext();
}

// A running load is not stopped: the pack it is loading is still registered afterwards.
void PackManager::purge() {
    packs_.clear();
}

// The first registered pack that holds the name decides; if its build fails, later packs are not
// tried. A name that no pack holds returns null without a log line and leaves lastError_ as it
// was. Exceptions other than PackError pass through to the caller.
std::unique_ptr<Node> PackManager::buildAny(std::string_view kind, std::string_view name) {
    for (const auto& p : packs_) {
        if (!p->holds(kind, name)) continue;
        try {
            return p->build(kind, name);
        } catch (const PackError& e) {
            lastError_ = e.what();
            log::error("pack \"{}\": cannot build \"{}\": {}", p->name(), name, e.what());
            return nullptr;
        }
    }
    return nullptr;
}

std::unique_ptr<MovieClip> PackManager::buildMovieClip(std::string_view name) {
    // Kind is the outer loop, so an "mc" in the last pack wins over a "bdc" in the first. Once a
    // holder is found its result is returned, even null after a failed build.
    for (const char* kind : {"mc", "bdc"}) {
        for (const auto& p : packs_) {
            if (!p->holds(kind, name)) continue;
            auto node = buildAny(kind, name);
            // The cast is unchecked and relies on Pack building both kinds as MovieClip. A null
            // from a failed build stays null.
            return std::unique_ptr<MovieClip>(static_cast<MovieClip*>(node.release()));
        }
    }
    return nullptr;
}

std::unique_ptr<Image> PackManager::buildImage(std::string_view name) {
    auto node = buildAny("img", name);
    // As for clips, this relies on the "img" kind being built as an Image; null stays null.
    return std::unique_ptr<Image>(static_cast<Image*>(node.release()));
}

std::unique_ptr<Node> PackManager::buildSprite(std::string_view name) {
    return buildAny("spr", name);
}
std::unique_ptr<Node> PackManager::buildButton(std::string_view name) {
    return buildAny("btn", name);
}
std::unique_ptr<Node> PackManager::buildScale9Image(std::string_view name) {
    return buildAny("s9", name);
}
std::unique_ptr<Node> PackManager::buildShapeImage(std::string_view name) {
    return buildAny("shapeImg", name);
}
std::unique_ptr<Node> PackManager::buildComponent(std::string_view name) {
    return buildAny("comp", name);
}
std::unique_ptr<Node> PackManager::buildParticleEmitter(std::string_view name) {
    return buildAny("particle", name);
}

}  // namespace orl
