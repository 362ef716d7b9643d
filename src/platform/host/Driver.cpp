/*
 * Finds nodes by name in the stage's two layers and turns each user action into host input
 * followed by at least one frame, so its effects have run when the call returns. Steps that name a
 * control go through require() or waitFor(), which throw a DriverError listing what is on screen.
 * Time passes only through the host's steps.
 */
#include "platform/host/Driver.h"

#include <fmt/format.h>

#include <vector>

#include "platform/host/HeadlessHost.h"

namespace orl {

namespace {
bool shownAlongChain(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (!p->visible || p->disposed()) return false;
    return true;
}

// Front to back: later children are in front, so search them first.
Node* findShown(Node& n, std::string_view name) {
    // A hidden or disposed node cuts off its whole subtree. Children are tried before the node
    // itself, so when a parent and a child share a name the child is found.
    if (!n.visible || n.disposed()) return nullptr;
    for (int i = n.numChildren() - 1; i >= 0; --i)
        if (Node* hit = findShown(*n.childAt(i), name)) return hit;
    return n.name == name ? &n : nullptr;
}

// out is shared by the whole walk, and by both layers in describeScreen(), so max limits the
// total.
void collectNames(const Node& n, std::vector<std::string>& out, int max) {
    if (!n.visible || static_cast<int>(out.size()) >= max) return;
    if (!n.name.empty()) out.push_back(n.name);
    for (int i = 0; i < n.numChildren(); ++i) collectNames(*n.childAt(i), out, max);
}
}  // namespace

Node* Driver::find(std::string_view name) const {
    Stage& stage = host_.stage();
    if (Node* n = findShown(stage.classic(), name)) return n;
    return findShown(stage.root(), name);
}

Node& Driver::require(std::string_view name) const {
    Node* n = find(name);
    if (!n) throw DriverError(fmt::format("'{}' is not shown; on screen: {}", name, describeScreen()));
    return *n;
}

std::string Driver::describeScreen(int maxNames) const {
    std::vector<std::string> names;
    collectNames(host_.stage().classic(), names, maxNames);
    collectNames(host_.stage().root(), names, maxNames);
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(nothing named)" : out;
}

void Driver::tap(std::string_view name) {
    Node& node = require(name);
    if (!shownAlongChain(node)) throw DriverError(fmt::format("'{}' is hidden", name));
    // This is the centre of the part on the screen, so a control half off the edge can still be
    // tapped.
    const Point c = HeadlessHost::centreOf(node);
    Node* hit = host_.stage().hitTest(c);
    // A hit on something inside the control, such as its label, counts as a hit on the control. On
    // failure no touch has been sent.
    if (!hit || !node.contains(hit)) {
        throw DriverError(fmt::format(
            "'{}' at ({:.0f}, {:.0f}) is covered by '{}'", name, c.x, c.y,
            hit ? (hit->name.empty() ? std::string("an unnamed node") : hit->name) : std::string("nothing touchable")));
    }
    tapAt(c);
}

void Driver::tapAt(Point design) {
    // Press and release a frame apart, then let the click's work run.
    const int id = nextTouchId_++;
    // A fresh id for each touch keeps one press from being taken as part of an earlier one.
    host_.touchBegin(design, id);
    host_.step();
    host_.touchEnd(design, id);
    host_.step();
}

void Driver::drag(Point from, Point to, int steps) {
    host_.drag(from, to, steps, nextTouchId_++);
    // The host releases without stepping afterwards, so this frame runs the release's work; 8
    // steps take 9 frames.
    host_.step();
}

void Driver::dragFrom(std::string_view name, double dx, double dy, int steps) {
    // The control has to be shown but, unlike in tap(), not uncovered: the press goes to whatever
    // is at that point.
    const Point c = HeadlessHost::centreOf(require(name));
    drag(c, {c.x + dx, c.y + dy}, steps);
}

void Driver::type(std::string_view text) {
    host_.type(text);
    host_.step();
}

void Driver::compose(std::string_view text, int cursor) {
    host_.compose(text, cursor);
    host_.step();
}

void Driver::press(KeyEvent::Code code) {
    // The host turns Back into its own signal, so a focused input does not get it as a key.
    host_.press(code);
    host_.step();
}

void Driver::back() {
    press(KeyEvent::Back);
}

void Driver::step(int frames) {
    host_.step(frames);
}

void Driver::wait(double ms) {
    host_.runFor(ms);
}

bool Driver::waitUntil(const std::function<bool()>& pred, double maxMs) {
    return host_.runUntil(pred, maxMs);
}

Node& Driver::waitFor(std::string_view name, double maxMs) {
    if (!waitUntil([&] { return find(name) != nullptr; }, maxMs))
        throw DriverError(
            fmt::format("'{}' did not appear within {:.0f} ms; on screen: {}", name, maxMs, describeScreen()));
    // No frame runs between the condition holding and this second search, so the node is still
    // there.
    return *find(name);
}

bool Driver::picture(const std::filesystem::path& png, double scale) {
    return host_.picture(png, scale);
}

}  // namespace orl
