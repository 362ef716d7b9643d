/*
 * Keeps a pack's layout as compact bytes and builds display objects from it on request. A build
 * looks up an entry by kind and name, decodes it, and recurses through child records or clip
 * instances, passing one budget along that bounds nesting and node count. Movie clip data is
 * validated once and then shared by the clips built from it. Bad layout data ends the build with
 * an exception that names the layout file, except that children of unknown kind are skipped.
 */
#include "platform/packs/Pack.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/packs/LayoutFields.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackError.h"

namespace orl {

using Json = nlohmann::json;

namespace {
constexpr double kDegrees = M_PI / 180.0;
// Each kind here needs a branch in buildKind: without one it would pass the checks in buildChild
// and clipData and then fail there as no kind of object.
constexpr std::string_view kObjectKinds[] = {"img", "spr", "btn", "s9", "shapeImg", "comp", "particle", "mc", "bdc"};

// Counts how deep a build has gone, for as long as it lives.
struct DepthGuard {
    int& depth;
    // Raises the caller's counter and binds to that same int, so the destructor lowers it again on
    // every way out, a throw from fail() included.
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
};
}  // namespace

bool isObjectKind(std::string_view kind) {
    for (auto k : kObjectKinds)
        if (k == kind) return true;
    return false;
}

// Text exists only as a child record, which holds all that buildText is given; it cannot be built
// by name or be an instance of a clip.
bool isChildKind(std::string_view kind) {
    return isObjectKind(kind) || kind == "text";
}

Pack::Pack(std::string name, double framesPerSecond, std::unique_ptr<TextureManager> textures, Json layout,
           std::filesystem::path layoutFile, Handle<Node> root)
    : name_(std::move(name)),
      textures_(std::move(textures)),
      layoutFile_(std::move(layoutFile)),
      updater_(std::make_unique<AnimationUpdater>(framesPerSecond, std::move(root))) {
    // A layout that is not an object leaves the pack without entries, so later lookups find
    // nothing; a kind whose table is not an object is skipped in the same way.
    if (!layout.is_object()) return;
    for (auto& [kind, table] : layout.items()) {
        if (!table.is_object()) continue;
        auto& objects = entries_[kind];
        for (auto& [object, value] : table.items()) {
            // Entries lie end to end in one buffer: if the first takes 40 bytes it is stored as
            // {0, 40}, and the next starts at offset 40.
            const std::size_t offset = entryBytes_.size();
            Json::to_msgpack(value, entryBytes_);
            // Must come before the casts below, which would silently cut a larger offset or size
            // to 32 bits.
            if (entryBytes_.size() > UINT32_MAX) fail("the layout is too large");
            objects[object] = {static_cast<std::uint32_t>(offset),
                               static_cast<std::uint32_t>(entryBytes_.size() - offset)};
            // What is kept is the bytes; the parsed value goes as soon as they are written.
            value = nullptr;
        }
    }
    entryBytes_.shrink_to_fit();
}

Pack::~Pack() = default;

// Decodes a fresh value on every call and hands it to the caller, so references taken into it last
// only as long as the caller keeps it. A missing entry gives nullopt, which differs from an entry
// that holds a JSON null.
std::optional<Json> Pack::entry(std::string_view kind, std::string_view name) const {
    const auto table = entries_.find(kind);
    if (table == entries_.end()) return std::nullopt;
    const auto it = table->second.find(name);
    if (it == table->second.end()) return std::nullopt;
    const std::uint8_t* bytes = entryBytes_.data() + it->second.offset;
    return Json::from_msgpack(bytes, bytes + it->second.size);
}

bool Pack::holds(std::string_view kind, std::string_view name) const {
    const auto table = entries_.find(kind);
    return table != entries_.end() && table->second.find(name) != table->second.end();
}

// Throws on every call, which is why callers go straight on to use the value they have just
// tested.
void Pack::fail(const std::string& what) const {
    throw PackError(fmt::format("{}: {}", layoutFile_.filename().string(), what));
}

// user only describes the asker in the error message and plays no part in the lookup.
TextureRegion Pack::texture(std::string_view name, std::string_view user) const {
    if (auto region = textures_->findTexture(name)) return *region;
    fail(fmt::format("texture \"{}\" of {} is in no atlas of pack \"{}\"", name, user, name_));
}

void Pack::count(Budget& b) {
    // Counts first and tests after, so exactly kMaxNodes nodes pass and the next one fails.
    if (++b.nodes > kMaxNodes) fail(fmt::format("one build makes more than {} nodes", kMaxNodes));
}

std::unique_ptr<Node> Pack::build(std::string_view kind, std::string_view name) {
    // A new budget for each call makes the limits apply to one build, not to the pack's lifetime.
    Budget b;
    return buildKind(kind, name, b);
}

std::unique_ptr<Node> Pack::buildKind(std::string_view kind, std::string_view name, Budget& b) {
    DepthGuard guard(b.depth);
    // Also ends a cycle: a sprite that lists itself as a child would otherwise recurse without
    // end.
    if (b.depth > kMaxDepth) fail(fmt::format("objects nest deeper than {} at \"{}\"", kMaxDepth, name));
    if (kind == "img") return buildImage(name, b);
    if (kind == "spr") return buildSprite(kind, name, b);
    if (kind == "btn") return buildButton(name, b);
    if (kind == "comp") return buildComponent(name, nullptr, b);
    // Sizes come from a child record, and there is none on this path, so 0 is passed for both; the
    // component above gets a null field for the same reason.
    if (kind == "s9") return buildScale9(name, 0, 0, b);
    if (kind == "shapeImg") return buildShape(name, 0, 0, b);
    if (kind == "particle") return buildParticle(name, b);
    if (kind == "mc" || kind == "bdc") return buildClip(kind, name, b);
    fail(fmt::format("\"{}\" is no kind of object", kind));
}

std::unique_ptr<Image> Pack::buildImage(std::string_view name, Budget& b) {
    const std::optional<Json> data = entry("img", name);
    if (!data) fail(fmt::format("image \"{}\" is not in the layout", name));
    count(b);
    auto image = std::make_unique<Image>(texture(name, fmt::format("image \"{}\"", name)));
    const double scale = textures_->scale();
    // Divides out the atlas scale, so a texture 200 wide at scale 2 shows as 100 and layouts keep
    // the same units at any scale.
    image->setSize(image->texture().width() / scale, image->texture().height() / scale);
    image->pivotX = layout::number(*data, 0);
    image->pivotY = layout::number(*data, 1);
    return image;
}

std::unique_ptr<Node> Pack::buildSprite(std::string_view kind, std::string_view name, Budget& b) {
    const std::optional<Json> records = entry(kind, name);
    if (!records) fail(fmt::format("{} \"{}\" is not in the layout", kind, name));
    // Iterating a JSON object would walk its values as if they were records, so anything but an
    // array is refused here.
    if (!records->is_array()) fail(fmt::format("{} \"{}\" is not a list of child records", kind, name));
    count(b);
    auto sprite = std::make_unique<Node>();
    addChildren(*sprite, *records, name, b);
    return sprite;
}

void Pack::addChildren(Node& parent, const Json& records, std::string_view owner, Budget& b) {
    // Children are added in record order; a null child is one that was skipped, and the rest still
    // follow.
    for (const Json& record : records)
        if (auto child = buildChild(record, owner, b)) parent.addChild(std::move(child));
}

std::unique_ptr<Node> Pack::buildChild(const Json& record, std::string_view owner, Budget& b) {
    // Only the name and kind are required; each later field falls back to a default when it is
    // missing.
    if (!record.is_array() || record.size() < 2 || !record[0].is_string() || !record[1].is_string())
        fail(fmt::format("a child record of \"{}\" is malformed", owner));
    // Both names refer into record, so the decoded entry must stay alive in the caller until this
    // child is built.
    const std::string& name = record[0].get_ref<const std::string&>();
    const std::string& kind = record[1].get_ref<const std::string&>();
    if (!isChildKind(kind)) {
        log::debug("{}: child \"{}\" of \"{}\" has the unknown kind \"{}\"; skipped", layoutFile_.string(), name, owner,
                   kind);
        return nullptr;
    }
    constexpr std::size_t kNone = SIZE_MAX;
    // Fields 0 to 9 mean the same for every kind; what follows depends on it. A size at 10 and 11
    // moves filters and blend mode to 12 and 13, and a component's own field at 10 moves them to
    // 11 and 12.
    std::size_t filtersAt = 10, blendAt = 11;
    bool scaled = true;
    std::unique_ptr<Node> child;
    if (kind == "s9" || kind == "shapeImg") {
        const double w = layout::number(record, 10), h = layout::number(record, 11);
        DepthGuard guard(b.depth);
        child = kind == "s9" ? buildScale9(name, w, h, b) : buildShape(name, w, h, b);
        filtersAt = 12;
        blendAt = 13;
        // The width and height already went to the builder, so the scale fields 4 and 5 are not
        // applied on top.
        scaled = false;
    } else if (kind == "text") {
        child = buildText(record, owner, b);
        filtersAt = kNone;  // text filters are the text field's own
        blendAt = 20;
    } else if (kind == "comp") {
        DepthGuard guard(b.depth);
        // This path calls buildComponent directly in order to pass field 10, so it repeats the
        // depth check that buildKind would have made.
        if (b.depth > kMaxDepth) fail(fmt::format("objects nest deeper than {} at \"{}\"", kMaxDepth, name));
        child = buildComponent(name, layout::field(record, 10), b);
        filtersAt = 11;
        blendAt = 12;
    } else if (kind == "particle") {
        child = buildKind(kind, name, b);
        filtersAt = blendAt = kNone;
    } else {
        child = buildKind(kind, name, b);
    }
    if (!child) return nullptr;
    child->name = layout::text(record, 9);
    child->x = layout::number(record, 2);
    child->y = layout::number(record, 3);
    if (scaled) {
        child->scaleX = layout::number(record, 4, 1);
        child->scaleY = layout::number(record, 5, 1);
    }
    // The layout holds degrees and the node takes radians, so 90 becomes about 1.571.
    child->skewX = layout::number(record, 6) * kDegrees;
    child->skewY = layout::number(record, 7) * kDegrees;
    child->alpha = std::clamp(layout::number(record, 8, 1), 0.0, 1.0);
    if (filtersAt != kNone) child->filters = layout::filters(layout::field(record, filtersAt));
    if (blendAt != kNone) child->blendMode = layout::blendMode(layout::field(record, blendAt));
    return child;
}

// Results are cached under a key such as "mc:walk" and stored only once everything has been
// checked, so data that fails is never cached and fails again on the next request.
std::shared_ptr<const ClipData> Pack::clipData(std::string_view kind, std::string_view name) {
    const std::string key = std::string(kind) + ":" + std::string(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    const std::optional<Json> e = entry(kind, name);
    if (!e) fail(fmt::format("movie clip \"{}\" is not in the layout", name));
    if (!e->is_object()) fail(fmt::format("movie clip \"{}\" is not an object", name));
    auto clip = std::make_shared<ClipData>();
    clip->name = std::string(name);

    std::map<std::string, int, std::less<>> firstInstance;  // object name → index of its instance 0
    std::map<std::string, int, std::less<>> instanceCount;
    if (auto oc = e->find("objCount"); oc != e->end()) {
        if (!oc->is_object()) fail(fmt::format("objCount of movie clip \"{}\" is not an object", name));
        for (const auto& [object, spec] : oc->items()) {
            const std::string childKind = layout::text(spec, 0);
            const double n = layout::number(spec, 1, -1);
            // A missing count reads as -1 and fails, as does 2.5; 0 is allowed and gives the
            // object no instances.
            if (!isObjectKind(childKind) || n < 0 || n > kMaxInstances || n != std::floor(n))
                fail(fmt::format("objCount \"{}\" of movie clip \"{}\" is malformed", object, name));
            // Instances of all objects are numbered in one row: with "arm" counted 2 and "leg"
            // counted 3, arm takes 0 and 1 and leg 2 to 4, so leg #1 is index 3.
            firstInstance[object] = static_cast<int>(clip->instances.size());
            instanceCount[object] = static_cast<int>(n);
            for (int i = 0; i < static_cast<int>(n); ++i) clip->instances.push_back({object, childKind});
            // Checked after each object, so the list can pass kMaxNodes by at most one object's
            // kMaxInstances before this fails.
            if (clip->instances.size() > static_cast<std::size_t>(kMaxNodes))
                fail(fmt::format("movie clip \"{}\" has too many instances", name));
        }
    }

    const auto frames = e->find("frames");
    // A clip needs at least one frame, though a frame may be an empty list and then shows nothing.
    if (frames == e->end() || !frames->is_array() || frames->empty())
        fail(fmt::format("movie clip \"{}\" has no frames", name));
    for (std::size_t f = 0; f < frames->size(); ++f) {
        const Json& frame = (*frames)[f];
        if (!frame.is_array()) fail(fmt::format("frame {} of movie clip \"{}\" is not a list", f + 1, name));
        std::vector<ClipData::Placement> placements;
        for (const Json& p : frame) {
            const std::string object = layout::text(p, 0);
            const double instance = layout::number(p, 1, -1);
            const auto first = firstInstance.find(object);
            // The lookup result is tested before instanceCount[object], so that operator[] never
            // inserts an unknown name. Fields 0 to 8 are required and only the tint at 9 may be
            // absent.
            if (!p.is_array() || p.size() < 9 || first == firstInstance.end() || instance < 0 ||
                instance >= instanceCount[object] || instance != std::floor(instance))
                fail(fmt::format("frame {} of movie clip \"{}\" places \"{}\" #{}, which objCount does not give", f + 1,
                                 name, object, instance));
            ClipData::Placement placement;
            placement.instance = first->second + static_cast<int>(instance);
            // The defaults 1, 0, 0, 1, 0, 0 form the identity, so a mistyped field falls back to
            // no transform.
            placement.matrix = {layout::number(p, 2, 1), layout::number(p, 3), layout::number(p, 4),
                                layout::number(p, 5, 1), layout::number(p, 6), layout::number(p, 7)};
            placement.alpha = std::clamp(layout::number(p, 8, 1), 0.0, 1.0);
            // A tint of 0 is black and differs from no tint, which leaves the optional empty.
            if (const Json* tint = layout::field(p, 9); tint && tint->is_number())
                placement.tint =
                    Color::rgb(static_cast<std::uint32_t>(std::clamp(layout::number(p, 9), 0.0, 16777215.0)));
            placements.push_back(placement);
        }
        clip->frames.push_back(std::move(placements));
    }

    // Labels and events are read after the frames because totalFrames() counts the frames stored
    // so far.
    if (auto labels = e->find("labels"); labels != e->end()) {
        if (!labels->is_object()) fail(fmt::format("labels of movie clip \"{}\" are not an object", name));
        for (const auto& [label, frame] : labels->items()) {
            if (!frame.is_number_integer() || frame.get<std::int64_t>() < 1 ||
                frame.get<std::int64_t>() > clip->totalFrames())
                fail(fmt::format("label \"{}\" of movie clip \"{}\" names no frame of it", label, name));
            clip->labels[label] = frame.get<int>();
        }
    }
    if (auto events = e->find("frameEvents"); events != e->end()) {
        if (!events->is_object()) fail(fmt::format("frameEvents of movie clip \"{}\" are not an object", name));
        for (const auto& [frameKey, event] : events->items()) {
            // JSON keys are text, so the frame number is parsed from digits: "12" gives 12, while
            // "", "-3" and "1a" give 0 and are refused below. At most 9 digits keeps stoll from
            // throwing and the value within int.
            const long long frame =
                frameKey.empty() || frameKey.size() > 9 || frameKey.find_first_not_of("0123456789") != std::string::npos
                    ? 0
                    : std::stoll(frameKey);
            if (frame < 1 || frame > clip->totalFrames() || !event.is_string())
                fail(fmt::format("frame event \"{}\" of movie clip \"{}\" is malformed", frameKey, name));
            clip->events[static_cast<int>(frame)] = event.get<std::string>();
        }
    }
    // Without this field the clip keeps ClipData's default and loops.
    if (auto loop = e->find("loop"); loop != e->end()) {
        if (!loop->is_boolean()) fail(fmt::format("loop of movie clip \"{}\" is not true or false", name));
        clip->loop = loop->get<bool>();
    }
    clips_[key] = clip;
    return clip;
}

std::unique_ptr<MovieClip> Pack::buildClip(std::string_view kind, std::string_view name, Budget& b) {
    auto data = clipData(kind, name);
    count(b);
    std::vector<std::unique_ptr<Node>> instances;
    instances.reserve(data->instances.size());
    // Every instance is built now, even one first shown on a late frame, and in the order of
    // data->instances, because placements index both lists alike.
    for (const ClipData::Instance& inst : data->instances) {
        auto node = buildKind(inst.kind, inst.object, b);
        // An instance goes by its object's name, so that a clip can find its inner clips.
        if (node->name.empty()) node->name = inst.object;
        // A clip inside a clip plays on its own from its first frame.
        if (auto* nested = dynamic_cast<MovieClip*>(node.get())) nested->play(1);
        instances.push_back(std::move(node));
    }
    // The clip gets a handle to the updater, not a pointer, and tests it before each use, so it
    // does not rely on the pack outliving it.
    return std::make_unique<MovieClip>(std::move(data), std::move(instances), updater_->handle<AnimationUpdater>());
}

}  // namespace orl
