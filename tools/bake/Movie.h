#pragma once
// Bakes a movie: a pack whose clips are made from key frames. A movie folder
// holds movie.xml, which lists clips of layers; each layer shows one picture (an
// SVG of the folder, or one borrowed from elsewhere in content/) or another clip
// of the movie, and moves, turns, scales and fades from key to key.

#include <filesystem>
#include <string>
#include <vector>

#include "Svg.h"

namespace orl::bake {

class MovieBaker {
public:
    MovieBaker(std::filesystem::path movieDir, const SvgRenderer& renderer, std::filesystem::path contentRoot);

    // Writes <name>/<name>.lay and its atlas pages under assets, where <name> is the
    // movie folder's name; returns what it wrote, relative to assets.
    std::vector<std::string> bake(const std::filesystem::path& assets);

    // Every file the movie reads: its own folder and the pictures it borrows.
    static std::vector<std::filesystem::path> inputs(const std::filesystem::path& movieDir,
                                                     const std::filesystem::path& contentRoot);

    // The layout object (before compression), for tests.
    const std::string& layoutJson() const { return layout_; }

private:
    std::filesystem::path dir_;
    const SvgRenderer& renderer_;
    std::filesystem::path content_;
    std::string layout_;
};

}  // namespace orl::bake
