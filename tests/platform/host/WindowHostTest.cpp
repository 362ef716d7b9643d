#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/host/WindowHost.h"

using namespace orl;

namespace {
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event mouse(Uint32 type, Point window) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(std::lround(window.x));
    e.button.y = static_cast<Sint32>(std::lround(window.y));
    return e;
}
}  // namespace

// Events go in through SDL's own queue, and the closing event ends run() after them.
TEST(WindowHostTest, OneTransformForTouchesFingersAndTheInputMethod) {
    std::string error;
    std::unique_ptr<Host> made = makeWindowHost("test", error);
    ASSERT_TRUE(made) << error;
    auto& host = dynamic_cast<WindowHost&>(*made);
    ASSERT_GT(host.windowWidth(), 0);
    // Portrait and letter-boxed: the design's corners land inside the window.
    const Point corner = host.toWindow({Stage::kWidth, Stage::kHeight});
    EXPECT_LE(corner.x, host.windowWidth() + 0.5);
    EXPECT_LE(corner.y, host.windowHeight() + 0.5);
    const Point back = host.fromWindow(host.toWindow({123, 456}).x, host.toWindow({123, 456}).y);
    EXPECT_NEAR(back.x, 123, 1e-6);
    EXPECT_NEAR(back.y, 456, 1e-6);

    auto& button = host.stage().root().add<ColorRect>(100, 100, Color::rgb(0xFF0000));
    button.moveTo(300, 600);
    std::vector<std::pair<TouchEvent::Phase, Point>> touches;
    button.listen(button.touch(), [&](TouchEvent& e) { touches.emplace_back(e.phase, e.global); });
    std::vector<KeyEvent> keys;
    int backs = 0, away = 0, returned = 0, exiting = 0;
    Owner owner;
    owner.listen(host.keys(), [&](const KeyEvent& e) { keys.push_back(e); });
    owner.listen(host.back(), [&] { ++backs; });
    owner.listen(host.deactivated(), [&] { ++away; });
    owner.listen(host.activated(), [&] { ++returned; });
    owner.listen(host.exiting(), [&] { ++exiting; });

    const Point middle = host.toWindow({350, 650});
    push(mouse(SDL_MOUSEBUTTONDOWN, middle));
    push(mouse(SDL_MOUSEBUTTONUP, middle));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = static_cast<float>(host.toWindow({310, 610}).x / host.windowWidth());
    finger.tfinger.y = static_cast<float>(host.toWindow({310, 610}).y / host.windowHeight());
    push(finger);
    finger.type = SDL_FINGERUP;
    push(finger);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "好");
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(window);
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    push(window);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_EQ(runWindow(host), 0);

    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0].first, TouchEvent::Phase::Began);
    EXPECT_NEAR(touches[0].second.x, 350, 1);
    EXPECT_NEAR(touches[0].second.y, 650, 1);
    EXPECT_EQ(touches[1].first, TouchEvent::Phase::Ended);
    EXPECT_NEAR(touches[2].second.x, 310, 1);
    EXPECT_NEAR(touches[2].second.y, 610, 1);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].text, "好");
    EXPECT_EQ(keys[1].code, KeyEvent::Backspace);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(exiting, 1);

    // The input method goes where the design rectangle is on the window.
    host.setTextInput({true, {300, 600, 100, 40}});
    const Point at = host.toWindow({300, 600});
    EXPECT_NEAR(host.textInputRect().x, at.x, 1);
    EXPECT_NEAR(host.textInputRect().y, at.y, 1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    host.setTextInput({});
    EXPECT_FALSE(SDL_IsTextInputActive());
}
