/*
 * Runs the stage in an SDL window. run() drains SDL's events through handle(), lets the loop catch
 * up with the clock, draws if something may have changed, then sleeps until the next step or
 * event. relayout() refreshes the pixel size, point size and letterbox together, and touches,
 * drawing and the input method's rectangle all rely on these agreeing. open() has to succeed
 * before run() or picture(), because both use the window's renderer.
 */
#include "platform/host/WindowHost.h"

#include <cmath>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Memory.h"
#include "platform/display/Fonts.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {
// The first window takes this share of the screen's usable height.
constexpr double kScreenShare = 0.9;
// The mouse owns touch id 0 and fingers count up from 1, so a click and a finger can be down
// together without sharing an id.
constexpr int kMouseTouch = 0;
constexpr int kFirstFinger = 1;
// Never sleep longer than this, so that events stay lively.
constexpr double kMaxWaitMs = 50;
// Steps a hidden window lets fall due before it wakes to take them together:
// a few wake-ups a second instead of sixty, and within the loop's catch-up.
constexpr int kHiddenBurst = 5;

// None tells handle() to drop the key. Typed characters do not pass through here; they arrive as
// SDL_TEXTINPUT.
KeyEvent::Code codeOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyEvent::Enter;
        case SDLK_BACKSPACE:
            return KeyEvent::Backspace;
        case SDLK_DELETE:
            return KeyEvent::Delete;
        case SDLK_LEFT:
            return KeyEvent::Left;
        case SDLK_RIGHT:
            return KeyEvent::Right;
        case SDLK_UP:
            return KeyEvent::Up;
        case SDLK_DOWN:
            return KeyEvent::Down;
        case SDLK_HOME:
            return KeyEvent::Home;
        case SDLK_END:
            return KeyEvent::End;
        case SDLK_TAB:
            return KeyEvent::Tab;
        default:
            return KeyEvent::None;
    }
}
}  // namespace

std::unique_ptr<Host> makeWindowHost(const std::string& title, std::string& error) {
    memory::returnLargeBlocksToSystem();
    auto host = std::make_unique<WindowHost>();
    if (!host->open(title, error)) return nullptr;
    return host;
}

// Returns 1 at once for a host that is not a WindowHost, and otherwise run()'s result.
int runWindow(Host& host) {
    auto* window = dynamic_cast<WindowHost*>(&host);
    return window ? window->run() : 1;
}

// Without a context there is no GL state to release, as after an open() that failed early.
// Otherwise the order matters: GL objects first, the leak check while the driver is loaded, then
// the context, and the window it belongs to last.
WindowHost::~WindowHost() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    // The stage's textures and nodes go while the context is still current.
    stage_.reset();
    renderer_.reset();
    sdlgl::checkLeaksBeforeGlGoes();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The stage is created and attached before the window exists, so setTextInput() has to cope with a
// null window_. On failure error is filled in, and the destructor releases whatever was already
// made.
bool WindowHost::open(const std::string& title, std::string& error) {
    clock_ = std::make_unique<MonotonicClock>();
    loop_ = std::make_unique<Loop>(*clock_);
    stage_ = std::make_unique<Stage>();
    attachStage();
    // Fingers and the mouse are told apart here, not synthesised into each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!sdlgl::startVideo(error)) return false;

    // Portrait, as large as the screen allows.
    SDL_Rect usable{0, 0, 720, 1280};
    // The fallback is assigned again because a failed call gives no promise about what it left in
    // the rectangle.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    double h = usable.h * kScreenShare;
    double w = h * Stage::kWidth / Stage::kHeight;
    // Height decides first: 1080 usable gives 972. If the matching width exceeds its own 90%
    // share, width decides instead and height is worked out again, so the stage's proportions hold
    // either way.
    if (w > usable.w * kScreenShare) {
        w = usable.w * kScreenShare;
        h = w * Stage::kHeight / Stage::kWidth;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h)),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = SDL_GetError();
        SDL_DestroyWindow(window_);
        // Cleared because the destructor returns early without a context and would not destroy the
        // window.
        window_ = nullptr;
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    renderer_ = std::make_unique<GlRenderer>();
    // A picture still decoding shows a few frames later rather than stopping them.
    renderer_->setWaitForPictures(false);
    if (!renderer_->ok()) {
        error = "the GL renderer could not start";
        return false;
    }
    // SDL may begin with text input switched on. It is turned off here, and relayout() then
    // applies the state the stage last asked for.
    SDL_StopTextInput();
    relayout();
    return true;
}

// Pixels and points differ on HiDPI screens, so both sizes are read. The letterbox is taken after
// the target has its new size, and setTextInput() runs after both because toWindow() needs the new
// values to place the rectangle again.
void WindowHost::relayout() {
    SDL_GL_GetDrawableSize(window_, &pixelWidth_, &pixelHeight_);
    SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
    renderer_->setTarget(0, pixelWidth_, pixelHeight_);
    box_ = renderer_->letterbox();
    fonts::setPixelScale(box_.scale);
    setTextInput(textInput_);
    dirty_ = true;
}

// Scales points to pixels before undoing the letterbox: in a window 800 points and 1600 pixels
// wide, x = 100 becomes pixel 200. A size of zero falls back to a factor of 1 instead of dividing
// by zero.
Point WindowHost::fromWindow(double x, double y) const {
    const double sx = pointWidth_ > 0 ? double(pixelWidth_) / pointWidth_ : 1;
    const double sy = pointHeight_ > 0 ? double(pixelHeight_) / pointHeight_ : 1;
    return box_.toDesign(Point{x * sx, y * sy});
}

Point WindowHost::toWindow(Point design) const {
    const Point px = box_.toPixels(design);
    const double sx = pixelWidth_ > 0 ? double(pointWidth_) / pixelWidth_ : 1;
    const double sy = pixelHeight_ > 0 ? double(pointHeight_) / pixelHeight_ : 1;
    return {px.x * sx, px.y * sy};
}

int WindowHost::fingerId(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    int id = kFirstFinger;
    // One above the highest id in use, so an id never belongs to two fingers at once. With 1 and 2
    // down and 1 lifted, the next finger gets 3; once all are up, counting restarts at 1.
    for (const auto& [f, used] : fingers_) id = std::max(id, used + 1);
    fingers_[finger] = id;
    return id;
}

void WindowHost::setTextInput(const TextInputState& state) {
    // Stored even without a window, so that relayout() can apply it later.
    textInput_ = state;
    if (!window_) return;
    if (!state.active) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // Both corners go through the transform and the size is their difference, which keeps scale
    // and letterbox offset right for width and height.
    const Point a = toWindow({state.area.x, state.area.y});
    const Point b = toWindow({state.area.right(), state.area.bottom()});
    SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
               static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
    textInputRect_ = r;
    SDL_SetTextInputRect(&r);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void WindowHost::keepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// SDL can report one change several ways, such as focus lost and then minimised; only a real
// change emits. active_ starts true, so the first focus gain emits nothing.
void WindowHost::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        activated_.emit();
    else
        deactivated_.emit();
}

void WindowHost::handle(const SDL_Event& e) {
    using Phase = TouchEvent::Phase;
    switch (e.type) {
        case SDL_QUIT:
            exiting_.emit();
            quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    relayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setActive(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    exiting_.emit();
                    quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            mouseDown_ = true;
            stage_->touch(Phase::Began, kMouseTouch, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only between a press and its release, so hovering never reaches the
            // stage as a touch.
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            stage_->touch(Phase::Moved, kMouseTouch, fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is ignored, so the stage gets no Ended without a
            // Began from the mouse.
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            stage_->touch(Phase::Ended, kMouseTouch, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Point p = fromWindow(e.tfinger.x * pointWidth_, e.tfinger.y * pointHeight_);
            const int id = fingerId(e.tfinger.fingerId);
            const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                                : e.type == SDL_FINGERUP ? Phase::Ended
                                                         : Phase::Moved;
            // The id has to be looked up before this, or fingerId() would give the lifted finger a
            // new one and the stage would see an Ended for an unknown touch.
            if (phase == Phase::Ended) fingers_.erase(e.tfinger.fingerId);
            stage_->touch(phase, id, p);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK || k == SDLK_AC_HOME) {
                // Holding the key down raises back() once; the repeats are swallowed.
                if (!e.key.repeat) back_.emit();
                break;
            }
            const KeyEvent::Code code = codeOf(k);
            if (code == KeyEvent::None) break;
            KeyEvent ke;
            ke.kind = KeyEvent::Kind::Key;
            ke.code = code;
            deliverKey(ke);
            break;
        }
        case SDL_TEXTINPUT: {
            KeyEvent ke;
            ke.kind = KeyEvent::Kind::Text;
            ke.text = e.text.text;
            deliverKey(ke);
            break;
        }
        case SDL_TEXTEDITING: {
            KeyEvent ke;
            ke.kind = KeyEvent::Kind::Composition;
            ke.text = e.edit.text;
            ke.cursor = e.edit.start;
            deliverKey(ke);
            break;
        }
        default:
            break;
    }
}

void WindowHost::draw() {
    stage_->render(*renderer_);
    // Cleared even if the frame is then held back. The retry comes from run(), which draws again
    // after the next step.
    dirty_ = false;
    // A frame still waiting for its pictures is not shown yet: the one before stays up.
    if (hold_.show(renderer_->picturesPending(), clock_->nowMs())) SDL_GL_SwapWindow(window_);
}

int WindowHost::run() {
    while (!quitting_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            guarded("window event", [&] { handle(e); });
            // Events still queued after a quit are left unhandled.
            if (quitting_) break;
        }
        if (quitting_) break;
        // Logic follows the clock, whatever the display does.
        const int steps = loop_->catchUp();
        memory::afterSteps(steps);
        const Uint32 flags = SDL_GetWindowFlags(window_);
        const bool hidden = (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
        // One picture per step at most: the scene only changes when logic runs.
        if (!hidden && (steps > 0 || dirty_)) draw();
        // A visible window waits for the next step, at most 50 ms. A hidden one adds four whole
        // steps: at 60 steps a second, 5 ms left becomes about 72 ms, and catchUp() then takes the
        // steps that fell due.
        const double wait = hidden ? loop_->untilNextStep() + (kHiddenBurst - 1) * Loop::kStepMs
                                   : std::min(kMaxWaitMs, loop_->untilNextStep());
        // A null event leaves whatever arrives in the queue for the poll above. Waits under 1 ms
        // would truncate to zero, so the loop goes straight round.
        if (wait >= 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    }
    return 0;
}

bool WindowHost::picture(const std::filesystem::path& png, double scale) {
    // Bounds the framebuffer: a scale of 10 draws at 4, and zero or a negative one at 0.05.
    scale = std::clamp(scale, 0.05, 4.0);
    const int w = static_cast<int>(std::lround(Stage::kWidth * scale));
    const int h = static_cast<int>(std::lround(Stage::kHeight * scale));
    GlFramebuffer target(w, h);
    // Returns before any renderer or font setting has changed, so there is nothing to restore.
    if (!target.ok()) return false;
    renderer_->setTarget(target.framebuffer(), w, h);
    fonts::setPixelScale(scale);
    renderer_->setWaitForPictures(true);  // a picture on file shows everything
    stage_->render(*renderer_);
    renderer_->setWaitForPictures(false);
    int rw = 0, rh = 0;
    const std::vector<std::uint8_t> rgba = renderer_->readPixels(rw, rh);
    // Pixels must have been read by now, since this points the renderer back at the window. The
    // font scale goes back too, and dirty_ makes run() redraw even if no step is due.
    renderer_->setTarget(0, pixelWidth_, pixelHeight_);
    fonts::setPixelScale(box_.scale);
    dirty_ = true;
    return sdlgl::savePng(png, rgba, rw, rh);
}

}  // namespace orl
