#include "platform/host/Driver.h"

#include <fmt/format.h>

#include <vector>

#include "platform/host/Host.h"

namespace orl {

namespace {
bool shownAlongChain(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (!p->visible || p->disposed()) return false;
    return true;
}

// Front to back: later children are in front, so search them first.
Node* findShown(Node& n, std::string_view name) {
    if (!n.visible || n.disposed()) return nullptr;
    for (int i = n.numChildren() - 1; i >= 0; --i)
        if (Node* hit = findShown(*n.childAt(i), name)) return hit;
    return n.name == name ? &n : nullptr;
}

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

Point Driver::centreOf(const Node& node) const {
    const Rect b = node.boundsIn(nullptr);
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void Driver::tap(std::string_view name) {
    Node& node = require(name);
    if (!shownAlongChain(node)) throw DriverError(fmt::format("'{}' is hidden", name));
    const Point c = centreOf(node);
    Node* hit = host_.stage().hitTest(c);
    if (!hit || !node.contains(hit)) {
        throw DriverError(fmt::format(
            "'{}' at ({:.0f}, {:.0f}) is covered by '{}'", name, c.x, c.y,
            hit ? (hit->name.empty() ? std::string("an unnamed node") : hit->name) : std::string("nothing touchable")));
    }
    tapAt(c);
}

void Driver::tapAt(Point design) {
    const int id = nextTouchId_++;
    host_.stage().touch(TouchEvent::Phase::Began, id, design);
    step();
    host_.stage().touch(TouchEvent::Phase::Ended, id, design);
    step();
}

void Driver::drag(Point from, Point to, int steps) {
    const int id = nextTouchId_++;
    Stage& stage = host_.stage();
    stage.touch(TouchEvent::Phase::Began, id, from);
    step();
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        stage.touch(TouchEvent::Phase::Moved, id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        step();
    }
    stage.touch(TouchEvent::Phase::Ended, id, to);
    step();
}

void Driver::dragFrom(std::string_view name, double dx, double dy, int steps) {
    const Point c = centreOf(require(name));
    drag(c, {c.x + dx, c.y + dy}, steps);
}

void Driver::key(const KeyEvent& e) {
    host_.deliverKey(e);
    step();
}

void Driver::type(std::string_view text) {
    KeyEvent e;
    e.kind = KeyEvent::Kind::Text;
    e.text = std::string(text);
    key(e);
}

void Driver::compose(std::string_view text, int cursor) {
    KeyEvent e;
    e.kind = KeyEvent::Kind::Composition;
    e.text = std::string(text);
    e.cursor = cursor;
    key(e);
}

void Driver::press(KeyEvent::Code code) {
    KeyEvent e;
    e.kind = KeyEvent::Kind::Key;
    e.code = code;
    if (code == KeyEvent::Back) {
        back();
        return;
    }
    key(e);
}

void Driver::back() {
    host_.back().emit();
    step();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) host_.loop().step();
}

void Driver::wait(double ms) {
    host_.loop().runFor(ms);
}

bool Driver::waitUntil(const std::function<bool()>& pred, double maxMs) {
    return host_.loop().runUntil(pred, maxMs);
}

Node& Driver::waitFor(std::string_view name, double maxMs) {
    if (!waitUntil([&] { return find(name) != nullptr; }, maxMs))
        throw DriverError(
            fmt::format("'{}' did not appear within {:.0f} ms; on screen: {}", name, maxMs, describeScreen()));
    return *find(name);
}

bool Driver::picture(const std::filesystem::path& png, double scale) {
    return host_.picture(png, scale);
}

}  // namespace orl
