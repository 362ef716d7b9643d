/*
 * Brings up SDL video with GL ES attributes, keeps one process-wide offscreen context, and writes
 * pixel rows as PNG.
 */
#include "platform/host/SdlGl.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORL_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested because a preprocessor without __has_feature could not parse the call in a combined
// condition.
#define ORL_LEAK_CHECKS 1
#endif
#endif
#ifdef ORL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace orl::sdlgl {

bool startVideo(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
    }
    // SDL takes these only once video is initialised, and they affect only windows and contexts
    // created afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return true;
}

// The static runs its initialiser once, so a failure is kept too: later calls return the same
// error without another attempt.
Context& offscreen() {
    static Context c = [] {
        Context made;
        // No window system needed; SDL_VIDEODRIVER in the environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!startVideo(made.error)) return made;
        made.window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!made.window) {
            made.error = SDL_GetError();
            return made;
        }
        made.context = SDL_GL_CreateContext(made.window);
        if (!made.context) made.error = SDL_GetError();
        return made;
    }();
    // Done on each call, since another context may have become current in between.
    if (c.context) SDL_GL_MakeCurrent(c.window, c.context);
    return c;
}

bool savePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Widening to size_t comes before the multiplication, so large sizes do not overflow int. A
    // 720 by 1280 picture needs 3,686,400 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    // The surface borrows the pixels: rgba must outlive it, and SDL_FreeSurface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) log::error("cannot write {}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void checkLeaksBeforeGlGoes() {
#ifdef ORL_LEAK_CHECKS
    // Ends the process if leaks are found; the usual check at exit then no longer runs.
    __lsan_do_leak_check();
#endif
}

}  // namespace orl::sdlgl
