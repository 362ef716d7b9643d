/*
 * Loads folders and files into two name tables, one of texture regions and one of raw bytes.
 * loadQueue() lists the files, a worker thread reads them, and each result is posted to the
 * mailbox of the loop that started the load, where accept() counts it. The last one leads through
 * finish() to registerAll(), the step that fills the tables, so nothing from a load can be found
 * before it is complete. The worker leaves the manager's members alone; results reach them through
 * the posted calls, which first check that the manager is still alive. User callbacks may destroy
 * the manager, hence the repeated life checks.
 */
#include "platform/packs/TextureManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Files.h"
#include "platform/io/Xml.h"
#include "platform/packs/PictureFile.h"
#include "platform/packs/Pictures.h"

namespace orl {

namespace fs = std::filesystem;

namespace {
// One named rectangle of an atlas picture. x, y, w and h are required; ox and oy default to 0, fw
// and fh to w and h.
struct AtlasFrame {
    std::string name;
    double x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0, fw = 0, fh = 0;
};
}  // namespace

// What the worker found out about one file, passed by value to the loop. It starts as an Error, so
// a path that sets no other kind is reported with its error text.
struct TextureManager::FileResult {
    enum class Kind { Picture, Atlas, Raw, Error };
    Kind kind = Kind::Error;
    fs::path path;
    std::string error;
    int width = 0, height = 0;  // a picture's, from its header
    std::string atlasImage;
    std::vector<AtlasFrame> frames;
    std::string bytes;
};

namespace {

constexpr std::size_t kMaxAtlasFrames = 65536;

std::string lowerExtension(const fs::path& p) {
    std::string ext = p.extension().string();
    // tolower() is undefined for negative values, which a plain char can hold, hence the unsigned
    // parameter.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The name just decides that a file is treated as a picture; its first bytes decide which kind, so
// a JPEG named .png still loads.
bool isPictureFile(const fs::path& p) {
    const std::string ext = lowerExtension(p);
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

bool readNumber(const nlohmann::json& obj, const char* key, double& out, bool required) {
    const auto it = obj.find(key);
    // An absent optional key counts as success and leaves out as it was, so callers put the
    // default there first.
    if (it == obj.end()) return !required;
    if (!it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

// Parses an atlas description; frames are checked against the picture later.
bool parseAtlas(std::string_view text, const fs::path& path, std::string& image, std::vector<AtlasFrame>& frames,
                std::string& error) {
    auto doc = parseJson(text, &error, path.string());
    if (!doc) return false;
    if (!doc->is_object()) {
        error = path.string() + ": " + "atlas is not a JSON object";
        return false;
    }
    const auto img = doc->find("image");
    if (img == doc->end() || !img->is_string() || img->get_ref<const std::string&>().empty()) {
        error = path.string() + ": " + "atlas names no \"image\"";
        return false;
    }
    image = img->get<std::string>();
    const auto fr = doc->find("frames");
    if (fr == doc->end() || !fr->is_object()) {
        error = path.string() + ": " + "atlas has no \"frames\" object";
        return false;
    }
    if (fr->size() > kMaxAtlasFrames) {
        error = path.string() + ": " + "atlas has too many frames";
        return false;
    }
    for (const auto& [name, f] : fr->items()) {
        AtlasFrame frame;
        frame.name = name;
        if (name.empty() || !f.is_object() || !readNumber(f, "x", frame.x, true) ||
            !readNumber(f, "y", frame.y, true) || !readNumber(f, "w", frame.w, true) ||
            !readNumber(f, "h", frame.h, true) || !readNumber(f, "ox", frame.ox, false) ||
            !readNumber(f, "oy", frame.oy, false)) {
            error = path.string() + ": " + "frame \"" + name + "\" is malformed";
            return false;
        }
        // Set before fw and fh are read, so a frame with w 32 and no fw gets a full width of 32.
        frame.fw = frame.w;
        frame.fh = frame.h;
        if (!readNumber(f, "fw", frame.fw, false) || !readNumber(f, "fh", frame.fh, false) || frame.w <= 0 ||
            frame.h <= 0 || frame.fw <= 0 || frame.fh <= 0) {
            // One malformed frame rejects the whole atlas, unlike a frame outside its picture,
            // which registerAll() skips on its own.
            error = path.string() + ": " + "frame \"" + name + "\" is malformed";
            return false;
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

}  // namespace

TextureManager::TextureManager(double scale, bool mipMaps)
    : scale_(scale > 0 && std::isfinite(scale) ? scale : 1), mipMaps_(mipMaps) {}

TextureManager::~TextureManager() {
    // The flag is raised before the join, so the wait lasts no longer than the file in hand. Calls
    // posted before that may still be in the mailbox; they find the life expired and do nothing.
    if (cancel_) cancel_->store(true);
    if (worker_.joinable()) worker_.join();
    endLife();
}

void TextureManager::enqueue(const fs::path& folderOrFile) {
    if (loading_) {
        log::debug("texture manager: queueing {} during a load is ignored", folderOrFile.string());
        return;
    }
    queue_.push_back(folderOrFile);
}

// Starts a load of what was queued. A call during a running load is dropped together with its
// callbacks, and the queue is kept.
void TextureManager::loadQueue(Progress onProgress, ErrorFn onError) {
    if (loading_) {
        log::debug("texture manager: a load is already running");
        return;
    }
    loading_ = true;
    onProgress_ = std::move(onProgress);
    onError_ = std::move(onError);
    results_.clear();
    done_ = 0;

    // Folders are listed here, in a sorted order, so that loads are repeatable.
    struct Job {
        fs::path path;
        std::string error;
    };
    std::vector<Job> jobs;
    // Emptied as it is read, so the next load starts with a fresh queue.
    for (const fs::path& p : std::exchange(queue_, {})) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            std::vector<fs::path> found;
            for (auto it = fs::recursive_directory_iterator(p, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                const std::string leaf = it->path().filename().string();
                if (!leaf.empty() && leaf[0] == '.') {
                    // Skipping the entry alone would still walk into a hidden folder, so the
                    // descent is called off too.
                    if (it->is_directory()) it.disable_recursion_pending();
                    continue;
                }
                if (it->is_regular_file(ec)) found.push_back(it->path());
            }
            // An error ends the walk but not the load: the folder is reported, and the files found
            // until then are still read.
            if (ec) jobs.push_back({p, "folder cannot be read"});
            std::sort(found.begin(), found.end());
            for (auto& f : found) jobs.push_back({std::move(f), {}});
        } else if (fs::is_regular_file(p, ec)) {
            jobs.push_back({p, {}});
        } else {
            // Sent through the worker like any other job, so that it counts towards progress and
            // is reported in registerAll().
            jobs.push_back({p, "not found"});
        }
    }
    total_ = jobs.size();
    if (total_ == 0) {
        // Posted rather than called, so that the callbacks do not run before loadQueue() has
        // returned.
        Loop::current().post(whileAlive([this] { finish(); }));
        return;
    }

    // Assigning to a thread object that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();
    // A new flag for each load, shared with the thread, which therefore need not read the member.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    worker_ =
        std::thread([jobs = std::move(jobs), cancel = cancel_, box = Loop::current().mailbox(), life = life(), this] {
            struct EndThread {
                // A destructor, so that it runs on the early return after a cancel as well.
                ~EndThread() { endPictureThread(); }
            } endThread;
            for (const Job& job : jobs) {
                if (cancel->load()) return;
                FileResult r;
                r.path = job.path;
                if (!job.error.empty()) r.error = job.path.string() + ": " + job.error;
                if (r.error.empty()) {
                    if (auto bytes = files::read(job.path, kMaxFileBytes, &r.error)) {
                        if (isPictureFile(job.path)) {
                            // Only the header now: the pixels are decoded when first needed.
                            std::string why;
                            if (checkPictureHeader(*bytes, r.width, r.height, &why))
                                r.kind = FileResult::Kind::Picture;
                            else
                                r.error = job.path.string() + ": " + why;
                        } else if (lowerExtension(job.path) == ".atlas") {
                            if (parseAtlas(*bytes, job.path, r.atlasImage, r.frames, r.error))
                                r.kind = FileResult::Kind::Atlas;
                        } else {
                            r.kind = FileResult::Kind::Raw;
                            r.bytes = std::move(*bytes);
                        }
                    }
                }
                // Posted once for each job, failed or not: accept() waits for exactly total_
                // results. The lambda is mutable so that r can be moved out of it.
                box->post([life, this, r = std::move(r)]() mutable {
                    if (!life.expired()) accept(std::move(r));
                });
            }
        });
}

void TextureManager::accept(FileResult result) {
    results_.push_back(std::move(result));
    ++done_;
    if (done_ < total_) {
        if (onProgress_) {
            // The callback may destroy the manager and with it onProgress_; the copy lives until
            // the call returns, and no member is touched afterwards. fail() does the same.
            auto progress = onProgress_;
            // With four files this reports 0.25, 0.5 and 0.75; finish() gives the 1.0 once the
            // names are registered.
            progress(static_cast<double>(done_) / static_cast<double>(total_));
        }
        return;
    }
    finish();
}

void TextureManager::finish() {
    // The last result has been posted by now, so the thread has nothing left to do but end.
    if (worker_.joinable()) worker_.join();
    const std::weak_ptr<void> life = this->life();
    registerAll();
    if (life.expired()) return;
    // Cleared, like both callbacks, before the final report, so that the callback can start
    // another load without its new callbacks being wiped.
    loading_ = false;
    auto progress = std::move(onProgress_);
    onError_ = {};
    if (progress) progress(1.0);
}

void TextureManager::fail(const std::string& text) {
    log::error("{}", text);
    if (onError_) {
        auto report = onError_;
        report(text);
    }
}

void TextureManager::addRegion(const std::string& name, TextureRegion region, const fs::path& from) {
    // The first holder of a name keeps it, as emplace() does not overwrite.
    if (!regions_.emplace(name, std::move(region)).second)
        log::problemOnce(
            "texture-duplicate:" + name,
            fmt::format("{}: texture name \"{}\" is already taken; this one is ignored", from.string(), name));
}

// Registers in three rounds: atlas frames, then pictures that no atlas uses, then raw files. An
// atlas frame therefore wins over a loose picture of the same name.
void TextureManager::registerAll() {
    const std::weak_ptr<void> life = this->life();
    // Held in a local, so the loops below do not lose the list when an error callback destroys the
    // manager.
    auto results = std::move(results_);
    results_.clear();
    std::map<fs::path, TexturePtr> pictures;
    for (auto& r : results) {
        if (r.kind == FileResult::Kind::Error) {
            fail(r.error);
            if (life.expired()) return;
        } else if (r.kind == FileResult::Kind::Picture) {
            // Gathered before any atlas is looked at, because "ui.atlas" sorts ahead of "ui.png".
            // An atlas finds just the pictures of its own load.
            pictures.emplace(r.path, PictureFile::texture(r.path, r.width, r.height, r.path.stem().string()));
        }
    }
    std::map<fs::path, bool> inAtlas;
    for (auto& r : results) {
        if (r.kind != FileResult::Kind::Atlas) continue;
        const fs::path image(r.atlasImage);
        // Accepts a bare file name: "sub/ui.png" and "../ui.png" are refused, which keeps the
        // picture in the atlas's folder.
        if (image.has_parent_path() || image.filename() != image || r.atlasImage == "." || r.atlasImage == "..") {
            fail(r.path.string() + ": " + "atlas image \"" + r.atlasImage + "\" must be a file beside the atlas");
            if (life.expired()) return;
            continue;
        }
        const fs::path imagePath = r.path.parent_path() / image;
        const auto pic = pictures.find(imagePath);
        // Keeps the picture from being registered whole under its own name, even if its frames
        // turn out to be unusable.
        inAtlas[imagePath] = true;
        if (pic == pictures.end()) {
            fail(r.path.string() + ": " + "atlas picture \"" + r.atlasImage + "\" is missing or unreadable");
            if (life.expired()) return;
            continue;
        }
        const TexturePtr& tex = pic->second;
        for (const AtlasFrame& f : r.frames) {
            // Touching the edge is allowed: in a picture 64 wide, x 56 with w 8 fits, while x 60
            // ends at 68 and is skipped.
            if (f.x < 0 || f.y < 0 || f.x + f.w > tex->width() || f.y + f.h > tex->height()) {
                fail(r.path.string() + ": " + "frame \"" + f.name + "\" lies outside " + r.atlasImage);
                if (life.expired()) return;
                continue;
            }
            addRegion(f.name, TextureRegion{tex, {f.x, f.y, f.w, f.h}, f.ox, f.oy, f.fw, f.fh}, r.path);
        }
    }
    for (auto& [path, tex] : pictures)
        if (!inAtlas.contains(path)) addRegion(path.stem().string(), TextureRegion::whole(tex), path);
    for (auto& r : results) {
        if (r.kind != FileResult::Kind::Raw) continue;
        const std::string name = r.path.stem().string();
        // Names drop the extension, so "level.json" and "level.txt" compete for "level"; in one
        // folder the first in sorted order wins.
        if (!raw_.emplace(name, RawFile{std::move(r.bytes), r.path}).second)
            log::problemOnce(
                "raw-duplicate:" + name,
                fmt::format("{}: file name \"{}\" is already taken; this one is ignored", r.path.string(), name));
    }
}

TextureRegion TextureManager::getTexture(std::string_view name) const {
    if (auto found = findTexture(name)) return *found;
    log::problemOnce("texture:" + std::string(name), fmt::format("texture \"{}\" not found", name));
    return {};
}

std::optional<TextureRegion> TextureManager::findTexture(std::string_view name) const {
    const auto it = regions_.find(name);
    if (it == regions_.end()) return std::nullopt;
    // Asked for is about to be drawn: its pixels start decoding now.
    if (it->second.texture) it->second.texture->prefetch();
    return it->second;
}

std::vector<std::string> TextureManager::textureNames(std::string_view prefix) const {
    std::vector<std::string> out;
    // Names that share a prefix stand together in the sorted map, so the walk stops at the first
    // that differs. The order is that of text: "run_10" comes before "run_2". An empty prefix
    // lists all names, and no decoding starts.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

const std::string* TextureManager::getBytes(std::string_view name) const {
    const auto it = raw_.find(name);
    // Points into the table's own entry, so it must not be used after purge().
    return it == raw_.end() ? nullptr : &it->second.bytes;
}

fs::path TextureManager::bytesPath(std::string_view name) const {
    const auto it = raw_.find(name);
    return it == raw_.end() ? fs::path() : it->second.path;
}

void TextureManager::addTexture(const std::string& name, TextureRegion region) {
    addRegion(name, std::move(region), "added texture");
}

// Frees the names for use again. A region copied out earlier still shares its texture, and a load
// in progress registers its results afterwards.
void TextureManager::purge() {
    regions_.clear();
    raw_.clear();
}

}  // namespace orl
