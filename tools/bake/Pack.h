#pragma once
// Bakes one asset pack: its rigs, parts and cast tables become an atlas and a
// layout file whose movie clips ("mc_<pack>_<id>") put the parts together frame
// by frame. A unit is a row of a cast table; its parts are SVG files with
// palette variables such as $c1 or $skin filled in from the row.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Rig.h"
#include "Svg.h"

namespace orl::bake {

class PackBaker {
public:
    PackBaker(std::filesystem::path packDir, std::string packName, const SvgRenderer& renderer,
              std::filesystem::path contentRoot);

    // Writes <outDir>/<pack>.lay and its atlas pages under assets; returns what it
    // wrote, relative to assets.
    std::vector<std::string> bake(const std::filesystem::path& assets, const std::filesystem::path& outDir);

    // Sources outside the pack folder that its casts read (data tables).
    static std::vector<std::filesystem::path> extraInputs(const std::filesystem::path& packDir,
                                                          const std::filesystem::path& contentRoot);

    // The layout object (before compression), for tests and tools.
    const std::string& layoutJson() const { return layout_; }

private:
    struct Part {
        std::string source;  // file name for messages
        std::string body;    // the SVG elements inside the part's <svg>
        Box viewBox;         // the part's own canvas, for clips not drawn by a rig
    };
    struct TextureJob {
        std::string body;  // part text with its colours filled in
        Box box;           // canvas in drawing units
        double scale;      // display pixels per drawing unit
    };
    struct Child {
        std::string texture;
        int instance;
        const Slot* slot;
    };

    void addUnit(const std::map<std::string, std::string>& attrs, const std::string& clipName, const std::string& where,
                 std::map<std::string, nlohmann::ordered_json>& clips);
    std::vector<std::filesystem::path> tableFiles(const pugi::xml_node& cast) const;
    void loadRigs();
    void loadParts();
    void addKeyframeClip(const std::filesystem::path& file, std::map<std::string, nlohmann::ordered_json>& clips);
    std::string textureFor(const Box& box, double scale, const std::string& partName,
                           const std::vector<std::string>& colours,
                           const std::map<std::string, std::string>& unitColours, const std::string& where);

    std::filesystem::path dir_;
    std::string name_;
    const SvgRenderer& renderer_;
    std::filesystem::path content_;
    double resolution_ = 1;
    std::map<std::string, Rig> rigs_;
    std::map<std::string, Part> parts_;
    std::map<std::string, TextureJob> textures_;
    std::string layout_;
};

}  // namespace orl::bake
