/*
 * Bakes a pack folder into atlas pages and a zlib-compressed JSON layout of clips. PackBaker::bake
 * loads the resolution, rigs and parts first, because addUnit and addKeyframeClip build their
 * clips from them. Both ask textureFor for each coloured part; it only fills in colours and queues
 * a job in textures_, so a texture that several clips share is rendered once. Threads then render
 * the queue, and the images are packed with the pack's extra pictures. bake() does not empty rigs_
 * or parts_, so a second bake on the same object would meet its own entries and throw.
 */
#include "Pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "Atlas.h"
#include "Error.h"
#include "Files.h"

namespace fs = std::filesystem;

namespace orl::bake {

namespace {

constexpr int kRenderThreads = 4;
constexpr int kMaxVariables = 3;  // $c1 … $c3 per slot

// Used for the scale and turn terms of a matrix and for alpha. Adding 0.0 turns a negative zero
// into plain zero, here and in round2.
double round4(double v) {
    return std::round(v * 10000) / 10000 + 0.0;
}
// Used for offsets, where two decimals keep the error within 0.005. The error of a scale or turn
// term is multiplied by the pixel position, so those go through round4: 0.00005 over 500 pixels is
// 0.025.
double round2(double v) {
    return std::round(v * 100) / 100 + 0.0;
}

// Returns at least one field, so callers may read the first without a check: an empty string gives
// one empty field. Empty fields are kept, so "hat::#ff0000" gives three.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        auto next = s.find(sep, pos);
        out.push_back(s.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    return out;
}

bool isColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    // The cast is needed because isxdigit is undefined for the negative values a plain char can
    // have.
    return std::all_of(s.begin() + 1, s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

// The elements inside the outermost <svg>, so that a part stays a document that
// an editor can open.
std::string innerSvg(const std::string& text, const std::string& source) {
    // Takes the first opening tag and the last closing one, so svg elements nested in the part
    // stay in the body. A self-closed svg has no closing tag and is refused.
    auto open = text.find("<svg");
    auto openEnd = open == std::string::npos ? open : text.find('>', open);
    auto close = text.rfind("</svg>");
    if (openEnd == std::string::npos || close == std::string::npos || close < openEnd) {
        throw BakeError(source + ": bad SVG: a part must be one <svg> document");
    }
    return text.substr(openEnd + 1, close - openEnd - 1);
}

// The viewBox of a part's <svg>; zero when it has none (rig parts use the rig's box).
Box viewBoxOf(const std::string& text, const std::string& source) {
    auto open = text.find("<svg");
    auto end = text.find('>', open);
    // A match past the end of the opening tag belongs to some inner element and counts as no
    // viewBox.
    auto at = text.find("viewBox=\"", open);
    if (open == std::string::npos || at == std::string::npos || at > end) return {};
    // The 9 skips the attribute's name, equals sign and opening quote. The stream parts the four
    // numbers at white space, so "0 0 64 64" reads well while commas end in the error below.
    std::istringstream in(text.substr(at + 9, text.find('"', at + 9) - at - 9));
    Box b;
    if (!(in >> b.x >> b.y >> b.w >> b.h) || b.w <= 0 || b.h <= 0) throw BakeError(source + ": bad SVG: bad viewBox");
    return b;
}

// Exact comparison of doubles works here because the boxes are passed along as they were read,
// never recomputed.
bool sameBox(const Box& a, const Box& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

PackBaker::PackBaker(fs::path packDir, std::string packName, const SvgRenderer& renderer, fs::path contentRoot)
    : dir_(std::move(packDir)), name_(std::move(packName)), renderer_(renderer), content_(std::move(contentRoot)) {}

// Fills rigs_ by the name inside each file, not the file's name. A pack without a rigs folder is
// fine until a unit asks for a rig.
void PackBaker::loadRigs() {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(dir_ / "rigs", ec)) {
        for (const auto& e : fs::directory_iterator(dir_ / "rigs")) {
            if (e.path().extension() == ".xml") files.push_back(e.path());
        }
    }
    // Directory order is not fixed; sorting makes it certain which of two rigs with one name is
    // reported as the second.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string source = relativeName(f, content_);
        Rig rig = Rig::parse(readFile(f), source);
        // A copy, since the rig is moved from before the message needs its name.
        std::string name = rig.name();
        if (!rigs_.emplace(name, std::move(rig)).second) throw BakeError(source + ": a second rig named " + name);
    }
}

// Fills parts_ from the parts folder and its subfolders. The key is the bare file name, so two
// parts may not share one even in different subfolders.
void PackBaker::loadParts() {
    std::error_code ec;
    if (!fs::is_directory(dir_ / "parts", ec)) return;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir_ / "parts")) {
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string source = relativeName(f, content_);
        std::string name = f.stem().string();
        if (parts_.count(name)) throw BakeError(source + ": a second part named " + name + " in this pack");
        std::string text = readFile(f);
        // Only the inside of the svg is kept, ready for renderFragment. The viewBox is stored
        // apart: addKeyframeClip needs it, while addUnit uses the rig's box in its place.
        parts_[name] = {source, innerSvg(text, source), viewBoxOf(text, source)};
    }
}

// Returns the name of the texture for a part in given colours and queues its rendering if it is
// new. colours fill $c1 to $c3 by position, unitColours fill the other variables by name. Nothing
// is drawn here; bake() renders the queue when all clips are known.
std::string PackBaker::textureFor(const Box& box, double scale, const std::string& partName,
                                  const std::vector<std::string>& colours,
                                  const std::map<std::string, std::string>& unitColours, const std::string& where) {
    auto it = parts_.find(partName);
    if (it == parts_.end()) throw BakeError(fmt::format("{}: no part named '{}'", where, partName));
    const Part& part = it->second;
    // Fill in $name variables; the texture is named by the part and the values used.
    std::string body;
    // The variables met in the body with their values, each pair once. Colours that were passed
    // but not met stay out of the name, so they do not split one texture into two.
    std::vector<std::pair<std::string, std::string>> used;
    const std::string& src = part.body;
    for (std::size_t i = 0; i < src.size();) {
        if (src[i] != '$') {
            body += src[i++];
            continue;
        }
        // The name runs over all letters and digits that follow, so a variable must be followed by
        // some other character, such as a quote.
        std::size_t j = i + 1;
        while (j < src.size() && (std::isalnum(static_cast<unsigned char>(src[j])))) ++j;
        std::string var = src.substr(i + 1, j - i - 1);
        std::string value;
        // The upper bound is the character after the last slot variable: with kMaxVariables at 3
        // it is '4', so c1, c2 and c3 match.
        if (var.size() == 2 && var[0] == 'c' && var[1] >= '1' && var[1] < char('1' + kMaxVariables)) {
            std::size_t k = std::size_t(var[1] - '1');
            // A slot variable without its colour does not fall back to unitColours; the value
            // stays empty and the check below throws.
            if (k < colours.size() && !colours[k].empty()) value = colours[k];
        } else if (auto u = unitColours.find(var); u != unitColours.end()) {
            value = u->second;
        }
        if (value.empty()) {
            throw BakeError(
                fmt::format("{}: part '{}' ({}) needs a colour for ${}", where, partName, part.source, var));
        }
        if (std::find(used.begin(), used.end(), std::make_pair(var, value)) == used.end())
            used.emplace_back(var, value);
        body += value;
        i = j;
    }
    // Sorted by variable, so the name does not depend on where the colours stand in the drawing.
    // Part hat with $skin #e0b090 and $c1 #ff0000 becomes hat-ff0000-e0b090.
    std::sort(used.begin(), used.end());
    std::string name = partName;
    for (const auto& [var, value] : used) name += "-" + value.substr(1);
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        // The first use fixes the canvas; later uses share the job if box and scale are equal.
        textures_[name] = {body, box, scale};
    } else if (found->second.scale != scale || !sameBox(found->second.box, box)) {
        // A part used twice must land on the same canvas both times.
        throw BakeError(fmt::format("{}: part '{}' serves rigs or clips of different sizes", where, partName));
    }
    return name;
}

namespace {

// The data tables a <cast tables="…"> reads: the XML files of one content folder.
std::vector<fs::path> tableFilesOf(const fs::path& content, const pugi::xml_node& cast) {
    const fs::path& content_ = content;
    fs::path dir = content_ / cast.attribute("tables").as_string();
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw BakeError(relativeName(dir, content_) + ": no such table folder");
    // Files directly in the folder only, not in subfolders; the sort below gives units a fixed
    // order.
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ".xml") out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The SVG a <picture source="…"> names: a file of a texture folder, relative to
// the content root and inside it.
fs::path pictureFileOf(const fs::path& content, const pugi::xml_node& picture, const std::string& packSource) {
    // Normalising folds inner dots first, so "a/../../b.svg" becomes "../b.svg" and is refused for
    // its start. This works on the text of the path alone and does not ask whether the file
    // exists.
    const fs::path source = fs::path(picture.attribute("source").as_string()).lexically_normal();
    const std::string text = source.generic_string();
    if (text.empty() || source.is_absolute() || text.starts_with("..") || source.extension() != ".svg")
        throw BakeError(packSource + ": a <picture> needs a source, an .svg inside the content folder");
    return content / source;
}

}  // namespace

std::vector<fs::path> PackBaker::tableFiles(const pugi::xml_node& cast) const {
    return tableFilesOf(content_, cast);
}

// Finds inputs that pack.xml names by way of the content root, the table files and pictures,
// without baking.
std::vector<fs::path> PackBaker::extraInputs(const fs::path& packDir, const fs::path& contentRoot) {
    pugi::xml_document doc;
    std::string text = readFile(packDir / "pack.xml");
    // Bad XML yields an empty list here and is reported by bake(), which parses the same file.
    if (!doc.load_buffer(text.data(), text.size())) return {};
    std::vector<fs::path> out;
    for (auto cast : doc.child("pack").children("cast")) {
        if (!cast.attribute("tables")) continue;
        for (auto& f : tableFilesOf(contentRoot, cast)) out.push_back(f);
    }
    // A bad source fails the pack's own job, which names it; the other jobs still run.
    for (auto picture : doc.child("pack").children("picture")) {
        try {
            out.push_back(pictureFileOf(contentRoot, picture, "pack.xml"));
        } catch (const BakeError&) {
        }
    }
    return out;
}

// Builds one clip from a rig and the attributes of a unit. Each attribute is a slot of the rig,
// with a part and its colours, or a named colour for the whole unit. The clip is stored at the
// very end, so a unit that fails leaves no half-made entry in clips.
void PackBaker::addUnit(const std::map<std::string, std::string>& attrs, const std::string& clipName,
                        const std::string& where, std::map<std::string, nlohmann::ordered_json>& clips) {
    auto rigName = attrs.find("rig");
    if (rigName == attrs.end()) throw BakeError(where + ": names no rig");
    auto rigIt = rigs_.find(rigName->second);
    if (rigIt == rigs_.end()) throw BakeError(where + ": no rig named '" + rigName->second + "'");
    const Rig& rig = rigIt->second;
    if (clips.count(clipName)) throw BakeError(where + ": a second clip named " + clipName);
    std::map<std::string, std::string> colours;
    std::map<std::string, std::string> slotParts;
    for (const auto& [n, v] : attrs) {
        // These four describe the unit itself and are never taken as slots or colours, even if a
        // rig has a slot of that name.
        if (n == "id" || n == "name" || n == "rig" || n == "prefix") continue;
        if (rig.slot(n))
            slotParts[n] = v;
        else
            colours[n] = v;
    }
    // This also catches a misspelt slot: its value, such as "hat1:#ff0000", lands among the
    // colours and is no #rrggbb.
    for (const auto& [k, v] : colours) {
        if (!isColour(v)) throw BakeError(fmt::format("{}: '{}' is neither a slot nor a #rrggbb colour", where, k));
    }
    std::vector<Child> children;
    std::map<std::string, int> counts;
    // Children follow the order of the rig's slots, not of the attributes, and keep it in every
    // frame.
    for (const auto& slot : rig.slots()) {
        auto sp = slotParts.find(slot.name);
        // An empty value or "-" leaves the slot bare, which lets a unit drop a part that its cast
        // sets as a default.
        if (sp == slotParts.end() || sp->second.empty() || sp->second == "-") continue;
        // The part's name comes first, then up to three colours: "hat:#ff0000:#00ff00" sets $c1
        // and $c2.
        auto fields = split(sp->second, ':');
        std::vector<std::string> slotColours(fields.begin() + 1, fields.end());
        if (slotColours.size() > std::size_t(kMaxVariables)) {
            throw BakeError(fmt::format("{}: slot {} has more than {} colours", where, slot.name, kMaxVariables));
        }
        for (const auto& c : slotColours) {
            if (!isColour(c)) throw BakeError(fmt::format("{}: slot {}: '{}' is not #rrggbb", where, slot.name, c));
        }
        std::string tex = textureFor(rig.box(), rig.scale(), fields[0], slotColours, colours, where);
        // Two slots with the same texture get instances 0 and 1 of it. The slot pointer leads into
        // the rig held by rigs_, which does not change while the unit is built.
        children.push_back({tex, counts[tex]++, &slot});
    }
    if (children.empty()) throw BakeError(where + ": a unit without parts");

    // Texture pixels per rig unit, the same product that bake() passes to renderFragment. If one
    // changes without the other, parts come out at the wrong size.
    double k = rig.scale() * resolution_;
    nlohmann::ordered_json objCount = nlohmann::ordered_json::object();
    for (const auto& [tex, n] : counts) objCount[tex] = {"img", n};
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (int f = 1; f <= rig.frames(); ++f) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& ch : children) {
            Pose p = rig.pose(*ch.slot, f);
            // Applied from right to left: pixels to rig units, then to the box's corner, the
            // slot's pose, and last the rig's scale. With scale 0.5, resolution 2 and box x -20, k
            // is 1; under an unmoved pose pixel 10 goes to -10, then to -5.
            Affine m = Affine::scale(rig.scale(), rig.scale()) * p.matrix *
                       Affine::translate(rig.box().x, rig.box().y) * Affine::scale(1 / k, 1 / k);
            list.push_back({ch.texture, ch.instance, round4(m.a), round4(m.b), round4(m.c), round4(m.d), round2(m.tx),
                            round2(m.ty), round4(p.alpha)});
        }
        frames.push_back(std::move(list));
    }
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (const auto& [label, frame] : rig.labels()) labels[label] = frame;
    clips[clipName] = {{"objCount", objCount},
                       {"frames", frames},
                       {"labels", labels},
                       {"frameEvents", nlohmann::ordered_json::object()},
                       {"loop", rig.loops()}};
}

namespace {

// One animated property of a layer between its keys.
struct Key {
    // Counted from 1, within the from and to of its layer.
    int frame;
    // Holds all seven names of kKeyProperties, also those the key did not set, so that lookups
    // with at() find them.
    std::map<std::string, double> values;
    std::string ease;  // "linear" (default), "in", "out", "inout"
};

// Takes t from 0 to 1; at 0.25, "in" gives 0.0625 and "out" 0.4375. Any other word runs linear,
// with no error.
double eased(double t, const std::string& ease) {
    if (ease == "in") return t * t;
    if (ease == "out") return 1 - (1 - t) * (1 - t);
    if (ease == "inout") return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return t;
}

// Each name here also needs a starting value in the carried map of addKeyframeClip.
const char* const kKeyProperties[] = {"x", "y", "scale", "scaleX", "scaleY", "rotate", "alpha"};

}  // namespace

// Builds one clip from a file of keyed layers. It places parts by their own viewBox, without a
// rig, and needs parts_ and resolution_ to be set.
void PackBaker::addKeyframeClip(const fs::path& file, std::map<std::string, nlohmann::ordered_json>& clips) {
    std::string source = relativeName(file, content_);
    pugi::xml_document doc;
    std::string text = readFile(file);
    auto result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        throw BakeError(fmt::format("{}: bad XML at byte {}: {}", source, result.offset, result.description()));
    }
    auto root = doc.child("clip");
    // Reading from a missing root is harmless in pugixml and gives the defaults, so the check for
    // the root can wait until after these lines.
    std::string name = root.attribute("name").as_string(file.stem().string().c_str());
    int total = root.attribute("frames").as_int(0);
    if (!root || total < 1 || total > 600) throw BakeError(source + ": needs <clip frames=\"1 to 600\">");
    if (clips.count(name)) throw BakeError(source + ": a second clip named " + name);

    struct Layer {
        std::string texture;
        int instance, from, to;
        std::vector<Key> keys;
    };
    std::vector<Layer> layers;
    std::map<std::string, int> counts;
    for (auto layer : root.children("layer")) {
        auto fields = split(layer.attribute("part").as_string(), ':');
        std::string where = fmt::format("{} (layer {})", source, layers.size() + 1);
        auto part = parts_.find(fields[0]);
        if (part == parts_.end()) throw BakeError(fmt::format("{}: no part named '{}'", where, fields[0]));
        // No rig lends its box here, so a part without a viewBox has no canvas.
        if (part->second.viewBox.w <= 0) throw BakeError(where + ": part " + fields[0] + " needs a viewBox");
        std::vector<std::string> colours(fields.begin() + 1, fields.end());
        for (const auto& c : colours) {
            if (!isColour(c)) throw BakeError(fmt::format("{}: '{}' is not #rrggbb", where, c));
        }
        // Scale 1 makes one viewBox unit one clip unit. With no unit colours passed, parts of a
        // clip can use $c1 to $c3 only.
        std::string tex = textureFor(part->second.viewBox, 1, fields[0], colours, {}, where);
        // Without from and to the layer shows for the whole clip; it does not wait for its first
        // key.
        Layer l{tex, counts[tex]++, layer.attribute("from").as_int(1), layer.attribute("to").as_int(total), {}};
        if (l.from < 1 || l.to > total || l.to < l.from) throw BakeError(where + ": from/to outside the clip");
        // The values of the last key read. Each key starts as a copy, so what it leaves out is
        // fixed at its frame: with x 0 at frame 1, only alpha at 5 and x 80 at 9, x is still 0 at
        // frame 5. In Movie.cpp x would pass over that key and be 40 there.
        std::map<std::string, double> carried = {{"x", 0},      {"y", 0},      {"scale", 1}, {"scaleX", 1},
                                                 {"scaleY", 1}, {"rotate", 0}, {"alpha", 1}};
        for (auto key : layer.children("key")) {
            Key k{key.attribute("frame").as_int(0), carried, key.attribute("ease").as_string("linear")};
            if (k.frame < l.from || k.frame > l.to) throw BakeError(where + ": a key outside the layer's frames");
            if (!l.keys.empty() && k.frame <= l.keys.back().frame) throw BakeError(where + ": keys must go forward");
            for (const char* prop : kKeyProperties) {
                if (key.attribute(prop)) k.values[prop] = key.attribute(prop).as_double();
            }
            carried = k.values;
            l.keys.push_back(std::move(k));
        }
        // A layer without keys gets one with the starting values, so the frame loop may rely on
        // front().
        if (l.keys.empty()) l.keys.push_back({l.from, carried, "linear"});
        layers.push_back(std::move(l));
    }
    if (layers.empty()) throw BakeError(source + ": a clip needs layers");

    nlohmann::ordered_json objCount = nlohmann::ordered_json::object();
    for (const auto& [tex, n] : counts) objCount[tex] = {"img", n};
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (int f = 1; f <= total; ++f) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& l : layers) {
            if (f < l.from || f > l.to) continue;
            // The keys either side of this frame; before the first and after the last they hold.
            const Key* a = &l.keys.front();
            const Key* b = a;
            // Finds the last key at or before f as a and the first at or after it as b. For keys 1
            // and 11, frame 6 gets both; frame 11 gets the second key twice.
            for (const auto& k : l.keys) {
                if (k.frame <= f) a = &k;
                if (k.frame >= f) {
                    b = &k;
                    break;
                }
                b = &k;
            }
            // Equal frames mean f is on a key or outside them all; t is then 0, which also avoids
            // dividing by zero. Otherwise the ease of the later key shapes the stretch.
            double t = b->frame == a->frame ? 0 : eased(double(f - a->frame) / (b->frame - a->frame), b->ease);
            auto v = [&](const char* p) { return a->values.at(p) + (b->values.at(p) - a->values.at(p)) * t; };
            const Box& box = textures_.at(l.texture).box;
            // The common scale multiplies the two others: scale 2 with scaleX 0.5 gives 1 across
            // and, with scaleY left at 1, 2 down.
            double sx = v("scale") * v("scaleX"), sy = v("scale") * v("scaleY");
            // Applied from right to left: pixels to units, to the viewBox corner, then scale, turn
            // and move. So the viewBox's own origin is the point that a layer scales and turns
            // about, and that x and y move.
            Affine m = Affine::translate(v("x"), v("y")) * Affine::rotate(v("rotate")) * Affine::scale(sx, sy) *
                       Affine::translate(box.x, box.y) * Affine::scale(1 / resolution_, 1 / resolution_);
            // The alpha is clamped to 0 to 1, but a layer at 0 stays in the list.
            list.push_back({l.texture, l.instance, round4(m.a), round4(m.b), round4(m.c), round4(m.d), round2(m.tx),
                            round2(m.ty), round4(std::clamp(v("alpha"), 0.0, 1.0))});
        }
        frames.push_back(std::move(list));
    }
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (auto label : root.children("label")) {
        int frame = label.attribute("frame").as_int(0);
        if (frame < 1 || frame > total) throw BakeError(source + ": a label outside the clip");
        labels[label.attribute("name").as_string()] = frame;
    }
    nlohmann::ordered_json events = nlohmann::ordered_json::object();
    for (auto event : root.children("event")) {
        int frame = event.attribute("frame").as_int(0);
        if (frame < 1 || frame > total) throw BakeError(source + ": an event outside the clip");
        // Keyed by the frame number as text, so a later event on the same frame replaces the
        // earlier one.
        events[std::to_string(frame)] = event.attribute("name").as_string();
    }
    clips[name] = {{"objCount", objCount},
                   {"frames", frames},
                   {"labels", labels},
                   {"frameEvents", events},
                   {"loop", root.attribute("loop").as_bool(false)}};
}

// Bakes the whole pack and returns the files written, relative to assets. outDir is relative too
// and starts each returned name.
std::vector<std::string> PackBaker::bake(const fs::path& assets, const fs::path& outDir) {
    std::string packSource = relativeName(dir_ / "pack.xml", content_);
    {
        pugi::xml_document doc;
        std::string text = readFile(dir_ / "pack.xml");
        if (!doc.load_buffer(text.data(), text.size()) || !doc.child("pack")) {
            throw BakeError(packSource + ": bad XML or no <pack> element");
        }
        // Has to be known before any clip is built, since the matrices divide by it.
        resolution_ = doc.child("pack").attribute("resolution").as_double(1);
        if (resolution_ <= 0 || resolution_ > 4)
            throw BakeError(packSource + ": resolution must be above 0, at most 4");
    }
    loadRigs();
    loadParts();

    // A sorted map, so clips reach the layout in order of name, whichever cast or file they came
    // from. It also lets units and keyframed clips be checked against each other for equal names.
    std::map<std::string, nlohmann::ordered_json> clipByName;
    pugi::xml_document packDoc;
    {
        std::string text = readFile(dir_ / "pack.xml");
        // The result is not looked at, because the first read above has refused bad XML. packDoc
        // stays in scope for the casts and pictures further down, whose nodes belong to it.
        packDoc.load_buffer(text.data(), text.size());
    }
    for (auto castNode : packDoc.child("pack").children("cast")) {
        // Without a prefix, unit knight of pack heroes becomes mc_heroes_knight.
        std::string prefix = castNode.attribute("prefix").as_string(("mc_" + name_ + "_").c_str());
        if (castNode.attribute("file")) {
            fs::path file = dir_ / castNode.attribute("file").as_string();
            std::string source = relativeName(file, content_);
            pugi::xml_document doc;
            std::string text = readFile(file);
            auto result = doc.load_buffer(text.data(), text.size());
            if (!result) {
                throw BakeError(fmt::format("{}: bad XML at byte {}: {}", source, result.offset, result.description()));
            }
            auto cast = doc.child("cast");
            if (!cast) throw BakeError(source + ": the root element must be <cast>");
            std::map<std::string, std::string> defaults;
            // Attributes of the cast file's root are defaults for its units; a unit that sets the
            // same attribute wins.
            for (auto a : cast.attributes()) defaults[a.name()] = a.value();
            for (auto unit : cast.children("unit")) {
                auto attrs = defaults;
                for (auto a : unit.attributes()) attrs[a.name()] = a.value();
                std::string id = unit.attribute("id").as_string();
                addUnit(attrs, prefix + id, fmt::format("{} (unit {})", source, id), clipByName);
            }
        } else if (castNode.attribute("tables")) {
            // Rows of data tables, each with an element that holds its look.
            std::string rowName = castNode.attribute("row").as_string();
            // Names of elements, chosen in pack.xml: the id is the text of one child of a row, and
            // the look is another child, whose attributes serve as those of a unit.
            std::string idName = castNode.attribute("id").as_string();
            std::string lookName = castNode.attribute("look").as_string();
            for (const auto& file : tableFiles(castNode)) {
                std::string source = relativeName(file, content_);
                pugi::xml_document doc;
                std::string text = readFile(file);
                auto result = doc.load_buffer(text.data(), text.size());
                if (!result) {
                    throw BakeError(
                        fmt::format("{}: bad XML at byte {}: {}", source, result.offset, result.description()));
                }
                // The double slash finds rows at any depth, so the layout around them does not
                // matter.
                for (auto row : doc.select_nodes(("//" + rowName).c_str())) {
                    std::string id = row.node().child(idName.c_str()).text().as_string();
                    std::string where = fmt::format("{} (row {})", source, id);
                    auto look = row.node().child(lookName.c_str());
                    if (id.empty() || !look)
                        throw BakeError(where + ": a row needs its " + idName + " and its " + lookName);
                    std::map<std::string, std::string> attrs;
                    for (auto a : look.attributes()) attrs[a.name()] = a.value();
                    attrs["id"] = id;
                    addUnit(attrs, prefix + id, where, clipByName);
                }
            }
        } else {
            throw BakeError(packSource + ": a <cast> names a file or tables");
        }
    }
    // Keyframed clips (effects): one file each under clips/.
    if (std::error_code clipsEc; fs::is_directory(dir_ / "clips", clipsEc)) {
        std::vector<fs::path> clipFiles;
        for (const auto& e : fs::directory_iterator(dir_ / "clips")) {
            if (e.path().extension() == ".xml") clipFiles.push_back(e.path());
        }
        std::sort(clipFiles.begin(), clipFiles.end());
        for (const auto& f : clipFiles) addKeyframeClip(f, clipByName);
    }
    nlohmann::ordered_json clips = nlohmann::ordered_json::object();
    for (auto& [name, clip] : clipByName) clips[name] = std::move(clip);

    // Render every texture, a few at a time; the atlas sorts them itself.
    std::vector<std::pair<std::string, const TextureJob*>> work;
    // The pointers stay good because textures_ is a std::map and gets no new entries from here on.
    for (const auto& t : textures_) work.emplace_back(t.first, &t.second);
    // Sized before the threads start, so that each can write to its own elements without a lock
    // and nothing is moved.
    std::vector<Image> images(work.size());
    std::vector<std::string> errors(work.size());
    {
        std::vector<std::thread> threads;
        threads.reserve(kRenderThreads);
        for (int t = 0; t < kRenderThreads; ++t) {
            // t is copied because the loop goes on changing it; the rest is shared by reference
            // and lives until the joins.
            threads.emplace_back([&, t] {
                // Each thread steps by the thread count from its own number: of 10 textures,
                // thread 1 takes 1, 5 and 9. All threads call the same renderer_, so
                // renderFragment has to stand being called from several at once.
                for (std::size_t i = std::size_t(t); i < work.size(); i += kRenderThreads) {
                    const TextureJob& job = *work[i].second;
                    try {
                        images[i] = renderer_.renderFragment(job.body, packSource + " texture " + work[i].first,
                                                             job.box, job.scale * resolution_);
                    } catch (const std::exception& e) {
                        // An exception that leaves a thread ends the program, so its text is kept
                        // and thrown after the joins.
                        errors[i] = e.what();
                    }
                }
            });
        }
        for (auto& th : threads) th.join();
    }
    // Goes in order of texture name, so of several failures the same one is reported whichever
    // thread finished first.
    for (const auto& e : errors) {
        if (!e.empty()) throw BakeError(e);
    }
    AtlasPacker packer;
    nlohmann::ordered_json imgs = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < work.size(); ++i) {
        packer.add(work[i].first, images[i]);
        // Clips place parts by matrix alone, so their pivots stay at the corner.
        imgs[work[i].first] = {0, 0};
    }
    // Pictures of the texture folders that the pack's clips are drawn with: one
    // page for both lets them draw together. They are drawn as in their folder.
    for (auto picture : packDoc.child("pack").children("picture")) {
        const fs::path file = pictureFileOf(content_, picture, packSource);
        const std::string name = file.stem().string();
        // Textures and pictures share one set of names in the atlas, so a picture may not be named
        // like a texture either.
        if (imgs.contains(name)) throw BakeError(fmt::format("{}: a second picture named {}", packSource, name));
        const std::string source = relativeName(file, content_);
        // Rendered at scale 1; the pack's resolution does not apply to these pictures.
        packer.add(name, renderer_.renderDocument(readFile(file), source, 1));
        imgs[name] = {0, 0};
    }
    nlohmann::ordered_json layout = {{"img", imgs}, {"mc", clips}};
    layout_ = layout.dump();

    std::vector<std::string> outputs;
    fs::path base = assets / outDir / name_;
    // A pack with neither textures nor pictures yields the layout alone.
    if (!imgs.empty()) {
        auto pages = packer.pack();
        AtlasPacker::write(pages, base);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::string stem = (outDir / AtlasPacker::pageFileStem(base, p)).generic_string();
            outputs.push_back(stem + ".png");
            outputs.push_back(stem + ".atlas");
        }
    }
    // The layout comes last: an error before this point leaves the one already on disk as it was.
    writeFileAtomic(assets / outDir / (name_ + ".lay"), compressZlib(layout_, packSource));
    outputs.push_back((outDir / (name_ + ".lay")).generic_string());
    return outputs;
}

}  // namespace orl::bake
