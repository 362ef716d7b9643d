/*
 * Turns a movie folder into atlas pages and a zlib-compressed JSON layout. MovieBaker::bake first
 * reads and checks the whole of movie.xml into Clip, Layer and Key values, then renders the
 * pictures that layers show, and last works out for each frame of each clip a list of placed
 * objects with matrix and alpha. A rule broken in the XML throws BakeError before any picture is
 * rendered. Layers refer to pictures and clips by name, and the layout uses the same names.
 * inputs() finds the source files on its own, without a bake.
 */
#include "Movie.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "Atlas.h"
#include "Error.h"
#include "Files.h"
#include "Rig.h"

namespace fs = std::filesystem;

namespace orl::bake {

namespace {

constexpr const char* kMovieFile = "movie.xml";
// The messages in bake() spell out this limit and the next as digits, so they have to change
// together.
constexpr int kMaxFrames = 10000;
constexpr double kMaxResolution = 4;

// The properties a key may set; each has a track of its own.
enum Property { kX, kY, kScaleX, kScaleY, kRotation, kAlpha, kPropertyCount };
// Attribute names in the order of Property, which indexes this table, kDefaults and the value
// arrays; a new property needs its entry at the same place in both tables.
const char* const kPropertyNames[kPropertyCount] = {"x", "y", "scaleX", "scaleY", "rotate", "alpha"};
constexpr double kDefaults[kPropertyCount] = {0, 0, 1, 1, 0, 1};

enum class Ease { Linear, In, Out, InOut, Hold };

// A property that a key does not set stays empty, and valueAt passes over the key for that
// property. So x can run from frame 1 to 9 undisturbed by a key at 5 that sets only alpha.
struct Key {
    int frame = 1;
    Ease ease = Ease::Linear;
    std::optional<double> values[kPropertyCount];
};

struct Layer {
    std::string object;  // a picture or a clip of the movie
    bool isClip = false;
    // First and last frame that show the layer, both included, counted from 1.
    int from = 1, to = 1;
    double pivotX = 0, pivotY = 0;
    // The layer's own attributes, or kDefaults where it has none; used for a property that no key
    // sets.
    double defaults[kPropertyCount];
    // In rising frame order with no frame twice; bake() refuses other input and valueAt relies on
    // it.
    std::vector<Key> keys;
};

struct Clip {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::map<std::string, int> labels;
    std::vector<Layer> layers;
};

// Keeps four decimals. Adding 0.0 turns a negative zero into plain zero: -0.00001 rounds to -0,
// which JSON would show as -0.0.
double round4(double v) {
    return std::round(v * 10000) / 10000 + 0.0;
}

// Maps the share of a stretch that has passed, 0 to 1, to the share of the change to apply. At t =
// 0.25, In gives 0.0625, Out 0.4375 and InOut 0.125.
double eased(Ease e, double t) {
    switch (e) {
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Stays on the earlier key's value through the stretch; the jump comes on the later key's
        // own frame, where valueAt returns that key's value without easing.
        case Ease::Hold:
            return 0;
        case Ease::Linear:
            break;
    }
    return t;
}

Ease parseEase(const std::string& s, const std::string& where) {
    // A missing attribute arrives as an empty string and means linear.
    if (s.empty() || s == "linear") return Ease::Linear;
    if (s == "in") return Ease::In;
    if (s == "out") return Ease::Out;
    if (s == "inout") return Ease::InOut;
    if (s == "hold") return Ease::Hold;
    throw BakeError(fmt::format("{}: ease '{}' is none of linear, in, out, inout, hold", where, s));
}

// Reads the properties that an element sets; "scale" sets both scales.
void readProperties(const pugi::xml_node& node, std::optional<double> (&into)[kPropertyCount]) {
    // Read first so that scaleX or scaleY can override it: scale 2 with scaleX 3 gives 3 and 2.
    if (auto a = node.attribute("scale")) into[kScaleX] = into[kScaleY] = a.as_double();
    for (int p = 0; p < kPropertyCount; ++p)
        if (auto a = node.attribute(kPropertyNames[p])) into[p] = a.as_double();
}

// The value of one property at a frame: from the keys that set it, else the layer's own.
double valueAt(const Layer& layer, int property, int frame) {
    // Among the keys that set the property, before ends as the last one at or ahead of the frame
    // and after as the first at or past it. On a key's own frame both are that key.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : layer.keys) {
        if (!k.values[property]) continue;
        if (k.frame <= frame) before = &k;
        if (k.frame >= frame && !after) after = &k;
    }
    if (!before && !after) return layer.defaults[property];
    // Outside the keys the nearest one holds. The test for after == before also keeps the division
    // below from a span of zero frames.
    if (!before) return *after->values[property];
    if (!after || after == before) return *before->values[property];
    // A stretch moves by the ease of the key it runs to, as the effect clips do.
    const double t = double(frame - before->frame) / double(after->frame - before->frame);
    const double a = *before->values[property], b = *after->values[property];
    // With x 0 at frame 1 and 100 at frame 11, frame 6 has t = 0.5: linear gives 50, In gives 25.
    return a + (b - a) * eased(after->ease, t);
}

struct Picture {
    fs::path file;
    double width = 0, height = 0;
};

// Finds the folder's SVGs, subfolders included, under their file names without extension; a layer
// uses that name.
std::map<std::string, fs::path> ownPictures(const fs::path& dir) {
    std::map<std::string, fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        out[e.path().stem().string()] = e.path();
    }
    return out;
}

// A borrowed picture must lie inside content/.
fs::path borrowed(const fs::path& dir, const fs::path& content, const std::string& file, const std::string& where) {
    // Both paths are resolved before they are compared, so what counts is where a path leads, not
    // how it is written. If the way from the root begins with two dots, the file lies outside.
    fs::path full = fs::weakly_canonical(dir / file);
    const fs::path root = fs::weakly_canonical(content);
    const auto rel = full.lexically_relative(root);
    if (file.empty() || rel.empty() || *rel.begin() == "..")
        throw BakeError(where + ": picture file '" + file + "' is outside content/");
    return full;
}

pugi::xml_document loadMovie(const fs::path& dir, const std::string& source) {
    pugi::xml_document doc;
    const std::string text = readFile(dir / kMovieFile);
    // load_buffer works on a copy of the text, so the document may outlive it.
    auto result = doc.load_buffer(text.data(), text.size());
    if (!result)
        throw BakeError(fmt::format("{}: bad XML at byte {}: {}", source, result.offset, result.description()));
    if (!doc.child("movie")) throw BakeError(source + ": the root element must be <movie>");
    return doc;
}

}  // namespace

MovieBaker::MovieBaker(fs::path movieDir, const SvgRenderer& renderer, fs::path contentRoot)
    : dir_(std::move(movieDir)), renderer_(renderer), content_(std::move(contentRoot)) {}

// Lists the folder's files in sorted order, then the borrowed pictures in the order of movie.xml.
// If the XML does not parse, only the folder's files come back.
std::vector<fs::path> MovieBaker::inputs(const fs::path& movieDir, const fs::path& contentRoot) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(movieDir))
        if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    pugi::xml_document doc;
    const std::string text = readFile(movieDir / kMovieFile);
    if (doc.load_buffer(text.data(), text.size()))
        for (auto p : doc.child("movie").children("picture"))
            out.push_back(borrowed(movieDir, contentRoot, p.attribute("file").as_string(), "movie"));
    return out;
}

std::vector<std::string> MovieBaker::bake(const fs::path& assets) {
    // Serves as output folder, file stem and default clip name. The path must not end in a slash,
    // since filename() would then be empty.
    const std::string name = dir_.filename().string();
    const std::string source = relativeName(dir_ / kMovieFile, content_);
    pugi::xml_document doc = loadMovie(dir_, source);
    const pugi::xml_node movie = doc.child("movie");
    const double resolution = movie.attribute("resolution").as_double(1);
    if (resolution <= 0 || resolution > kMaxResolution)
        throw BakeError(source + ": resolution must be above 0, at most 4");

    // The folder's own SVGs go in first, so a declared picture of the same name replaces one.
    std::map<std::string, fs::path> pictureFiles = ownPictures(dir_);
    for (auto p : movie.children("picture")) {
        const std::string pictureName = p.attribute("name").as_string();
        if (pictureName.empty()) throw BakeError(source + ": a <picture> needs a name");
        pictureFiles[pictureName] = borrowed(dir_, content_, p.attribute("file").as_string(), source);
    }

    std::vector<Clip> clips;
    std::set<std::string> clipNames;
    for (auto c : movie.children("clip")) {
        Clip clip;
        // An unnamed clip takes the movie's name, so two unnamed clips fail the check for a second
        // clip below.
        clip.name = c.attribute("name").as_string(name.c_str());
        const std::string where = fmt::format("{} (clip {})", source, clip.name);
        if (!clipNames.insert(clip.name).second) throw BakeError(where + ": a second clip of that name");
        // A missing count reads as 0 and fails the range check; the frames of labels and keys work
        // the same way.
        clip.frames = c.attribute("frames").as_int(0);
        if (clip.frames < 1 || clip.frames > kMaxFrames) throw BakeError(where + ": frames must be 1 to 10000");
        clip.loop = c.attribute("loop").as_bool(false);
        for (auto l : c.children("label")) {
            const int frame = l.attribute("frame").as_int(0);
            if (frame < 1 || frame > clip.frames) throw BakeError(where + ": a label names no frame of the clip");
            clip.labels[l.attribute("name").as_string()] = frame;
        }
        for (auto l : c.children("layer")) {
            Layer layer;
            const bool picture = l.attribute("picture");
            // A layer with both attributes shows the picture, and its clip attribute is ignored.
            layer.isClip = !picture && l.attribute("clip");
            layer.object = picture ? l.attribute("picture").as_string() : l.attribute("clip").as_string();
            const std::string at = fmt::format("{} layer {}", where, layer.object);
            if (layer.object.empty()) throw BakeError(where + ": a layer shows a picture or a clip");
            if (picture && !pictureFiles.count(layer.object)) throw BakeError(at + ": no such picture");
            std::optional<double> defaults[kPropertyCount];
            readProperties(l, defaults);
            for (int p = 0; p < kPropertyCount; ++p) layer.defaults[p] = defaults[p].value_or(kDefaults[p]);
            layer.pivotX = l.attribute("px").as_double(0);
            layer.pivotY = l.attribute("py").as_double(0);
            for (auto k : l.children("key")) {
                Key key;
                key.frame = k.attribute("frame").as_int(0);
                if (key.frame < 1 || key.frame > clip.frames)
                    throw BakeError(at + ": a key names no frame of the clip");
                if (!layer.keys.empty() && key.frame <= layer.keys.back().frame)
                    throw BakeError(at + ": keys must come in frame order");
                key.ease = parseEase(k.attribute("ease").as_string(), at);
                readProperties(k, key.values);
                layer.keys.push_back(key);
            }
            // The keys are read before this because the first one gives the default start: keys at
            // 5 and 20 in a clip of 30 frames show the layer from 5 to 30.
            layer.from = l.attribute("from").as_int(layer.keys.empty() ? 1 : layer.keys.front().frame);
            layer.to = l.attribute("to").as_int(clip.frames);
            if (layer.from < 1 || layer.to > clip.frames || layer.from > layer.to)
                throw BakeError(at + ": from and to must lie in the clip, from first");
            clip.layers.push_back(std::move(layer));
        }
        clips.push_back(std::move(clip));
    }
    if (clips.empty()) throw BakeError(source + ": a movie needs a <clip>");
    // A clip may hold the clips that come after it, so no clip holds itself.
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (const Layer& l : clips[i].layers) {
            if (!l.isClip) continue;
            auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == l.object; });
            if (it == clips.end())
                throw BakeError(fmt::format("{}: clip {} holds the unknown clip {}", source, clips[i].name, l.object));
            // Comparing positions is enough to rule out loops, since each step into a nested clip
            // moves further down the list. A clip that names itself has equal positions and fails
            // too.
            if (it - clips.begin() <= static_cast<std::ptrdiff_t>(i))
                throw BakeError(fmt::format("{}: clip {} may hold only clips written after it", source, clips[i].name));
        }

    // Render the pictures that layers show.
    std::map<std::string, Picture> pictures;
    AtlasPacker packer;
    nlohmann::ordered_json imgs = nlohmann::ordered_json::object();
    for (const Clip& c : clips)
        for (const Layer& l : c.layers) {
            // A picture that no layer shows is not rendered, and one that many layers show is
            // rendered and packed once.
            if (l.isClip || pictures.count(l.object)) continue;
            const fs::path file = pictureFiles[l.object];
            Image image = renderer_.renderDocument(readFile(file), relativeName(file, content_), resolution);
            pictures[l.object] = {file, image.width() / resolution, image.height() / resolution};
            packer.add(l.object, image);
            imgs[l.object] = {0, 0};
        }

    nlohmann::ordered_json mc = nlohmann::ordered_json::object();
    for (const Clip& c : clips) {
        // One instance per layer of the same object.
        std::vector<int> instance(c.layers.size());
        std::map<std::string, int> counts;
        // Numbers each layer among those of the same object: layers star, moon, star get 0, 0, 1.
        // This happens once per clip, so a layer keeps its number in every frame, whichever others
        // are showing.
        for (std::size_t i = 0; i < c.layers.size(); ++i) instance[i] = counts[c.layers[i].object]++;
        nlohmann::ordered_json objCount = nlohmann::ordered_json::object();
        for (const auto& [object, n] : counts) {
            const bool isClip = std::any_of(c.layers.begin(), c.layers.end(), [&object = object](const Layer& l) {
                return l.object == object && l.isClip;
            });
            objCount[object] = {isClip ? "mc" : "img", n};
        }
        nlohmann::ordered_json frames = nlohmann::ordered_json::array();
        for (int f = 1; f <= c.frames; ++f) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < c.layers.size(); ++i) {
                const Layer& l = c.layers[i];
                if (f < l.from || f > l.to) continue;
                double v[kPropertyCount];
                for (int p = 0; p < kPropertyCount; ++p) v[p] = valueAt(l, p, f);
                // An invisible layer is left out of the frame but still counts in objCount, so its
                // instance number stays its own.
                if (v[kAlpha] <= 0) continue;
                // A picture has resolution pixels to the unit, which this undoes: at resolution 2,
                // one 100 units wide is 200 pixels and texel is 0.5. A nested clip is already in
                // units.
                const double texel = l.isClip ? 1 : 1 / resolution;
                // Applied from right to left: pixels to units, pivot to the origin, then scale,
                // turn and move. So x and y say where the pivot lands, and the pivot is given in
                // units, whatever the resolution.
                const Affine m = Affine::translate(v[kX], v[kY]) * Affine::rotate(v[kRotation]) *
                                 Affine::scale(v[kScaleX], v[kScaleY]) * Affine::translate(-l.pivotX, -l.pivotY) *
                                 Affine::scale(texel, texel);
                // Name, instance, six matrix numbers and alpha: the same nine places, in the same
                // order, that Pack.cpp writes.
                list.push_back({l.object, instance[i], round4(m.a), round4(m.b), round4(m.c), round4(m.d), round4(m.tx),
                                round4(m.ty), round4(std::min(1.0, v[kAlpha]))});
            }
            frames.push_back(std::move(list));
        }
        nlohmann::ordered_json labels = nlohmann::ordered_json::object();
        for (const auto& [label, frame] : c.labels) labels[label] = frame;
        // frameEvents stays empty, as no events are read from a movie; the five keys match those
        // of the clips in Pack.cpp.
        mc[c.name] = {{"objCount", objCount},
                      {"frames", frames},
                      {"labels", labels},
                      {"frameEvents", nlohmann::ordered_json::object()},
                      {"loop", c.loop}};
    }
    nlohmann::ordered_json layout = {{"img", imgs}, {"mc", mc}};
    layout_ = layout.dump();

    std::vector<std::string> outputs;
    const fs::path outDir = name;
    const fs::path base = assets / outDir / name;
    // A movie whose clips have no picture layers has nothing to pack and yields the layout alone.
    if (!pictures.empty()) {
        auto pages = packer.pack();
        AtlasPacker::write(pages, base);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string stem = (outDir / AtlasPacker::pageFileStem(base, p)).generic_string();
            outputs.push_back(stem + ".png");
            outputs.push_back(stem + ".atlas");
        }
    }
    // The layout comes last: if reading, rendering or packing throws, the one already on disk
    // stays as it was.
    writeFileAtomic(assets / outDir / (name + ".lay"), compressZlib(layout_, source));
    outputs.push_back((outDir / (name + ".lay")).generic_string());
    return outputs;
}

}  // namespace orl::bake
