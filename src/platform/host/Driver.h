#pragma once
// Plays a program by touches, as a person would: finds a control by name, touches
// its place on the screen through the real hit test, types, drags, waits on a
// condition and takes pictures. Journeys and the tour are made of these steps.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display/Keys.h"
#include "platform/display/Node.h"

namespace orl {

class HeadlessHost;

// A step that could not be taken: the control is missing, hidden or covered.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    explicit Driver(HeadlessHost& host) : host_(host) {}

    // The first node with this name that is on the stage and visible along its
    // whole chain of parents (the movie layer first, then the scene, front to back).
    Node* find(std::string_view name) const;
    bool shown(std::string_view name) const { return find(name) != nullptr; }
    // find(), or a DriverError that says what is on the stage instead.
    Node& require(std::string_view name) const;

    // Touches the centre of the named control. Fails when another node would take
    // the touch there (the control is covered) or the control is not touchable.
    void tap(std::string_view name);
    void tapAt(Point design);
    // A press, moves in steps, and a release, a frame apart each.
    void drag(Point from, Point to, int steps = 8);
    void dragFrom(std::string_view name, double dx, double dy, int steps = 8);

    void type(std::string_view text);
    void compose(std::string_view text, int cursor);
    void press(KeyEvent::Code code);
    void back();

    void step(int frames = 1);
    void wait(double ms);
    // Steps until pred() holds; false after maxMs of game time.
    bool waitUntil(const std::function<bool()>& pred, double maxMs = 10000);
    // waitUntil(shown(name)), or a DriverError.
    Node& waitFor(std::string_view name, double maxMs = 10000);

    bool picture(const std::filesystem::path& png, double scale = 1.0);

    // Names of the shown nodes, for error messages and debugging.
    std::string describeScreen(int maxNames = 40) const;

private:
    HeadlessHost& host_;
    int nextTouchId_ = 1;
};

}  // namespace orl
