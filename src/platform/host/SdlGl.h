#pragma once
// What the hosts share of SDL and GL: starting the video system, asking for an
// OpenGL ES 3 context with a stencil buffer, writing PNG files, and the offscreen
// context that headless pictures draw with.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orl::sdlgl {

// Starts SDL's video system (once) and sets the GL attributes every window uses.
bool startVideo(std::string& error);

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    bool ok() const { return context != nullptr; }
};

// A hidden window with a current context, made on first use. It lives to the end
// of the process: making one costs a noticeable fraction of a second, and the GL
// driver's own allocations stay reachable while it is loaded.
Context& offscreen();

// Writes straight-alpha RGBA rows, top to bottom, as PNG.
bool savePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width, int height);

// Runs the leak check now, while the GL driver is still loaded (no-op without a sanitizer).
void checkLeaksBeforeGlGoes();

}  // namespace orl::sdlgl
