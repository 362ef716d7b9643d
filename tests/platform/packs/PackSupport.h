#pragma once
// Helpers of the pack tests: tiny pictures, atlases and layout files written by
// the test itself, a stage with its own asset library, and bounded stepping.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/io/Compression.h"
#include "platform/io/IoSupport.h"
#include "platform/packs/AssetLibrary.h"

namespace orl::test {

using nlohmann::json;

// A w×h PNG of one colour (0xAARRGGBB).
inline void writePng(const std::filesystem::path& path, int w, int h, std::uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// An atlas picture with one frame per name, laid out in a row of 8×8 cells.
inline void writeAtlas(const std::filesystem::path& dir, const std::string& base,
                       const std::vector<std::string>& names) {
    const int n = static_cast<int>(names.size());
    writePng(dir / (base + ".png"), 8 * std::max(n, 1), 8, 0xFFFF0000);
    json frames = json::object();
    for (int i = 0; i < n; ++i)
        frames[names[static_cast<std::size_t>(i)]] = {{"x", 8 * i}, {"y", 0}, {"w", 8}, {"h", 8}};
    writeFile(dir / (base + ".atlas"), json{{"image", base + ".png"}, {"scale", 1}, {"frames", frames}}.dump());
}

inline void writeLayout(const std::filesystem::path& path, const json& layout) {
    writeFile(path, compression::deflate(layout.dump()));
}

// A clip entry of n frames that shows object "obj" (one instance) on every frame.
inline json simpleClip(int frames, json labels = json::object(), json events = json::object(), bool loop = true) {
    json list = json::array();
    for (int f = 0; f < frames; ++f) list.push_back(json::array({json::array({"obj", 0, 1, 0, 0, 1, f, 0, 1})}));
    return {{"objCount", {{"obj", {"img", 1}}}},
            {"frames", list},
            {"labels", labels},
            {"frameEvents", events},
            {"loop", loop}};
}

struct PackStage {
    VirtualClock clock;
    Loop loop{clock};
    Stage stage;
    AssetLibrary library;
    TempDir dir;
    std::vector<std::string> errors;

    PackStage() {
        log::setTap([this](log::Level l, std::string_view t) {
            if (l == log::Level::error) errors.emplace_back(t);
        });
    }
    ~PackStage() { log::setTap({}); }

    bool logged(std::string_view part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace orl::test
