/*
 * Owns two node trees and links them to the host: touches and keys come in, drawing and the wishes
 * for text input go out. The classic tree is drawn after the root tree and asked first for hits,
 * so what lies on top also gets the touch. A finger's path is fixed when it goes down and kept in
 * captures_ until it ends. Focus is held as a handle plus a Focusable pointer, and that pointer
 * may be used only after focus() has confirmed the node.
 */
#include "platform/display/Stage.h"

#include "platform/display/Focusable.h"

namespace orl {

Stage::Stage() : root_(std::make_unique<Node>()), classic_(std::make_unique<Node>()) {
    root_->name = "stage";
    root_->stageOfRoot_ = this;
    classic_->name = "classic";
    classic_->stageOfRoot_ = this;
}

Stage::~Stage() {
    // The host that listens may be half gone by now.
    textInputSink_ = nullptr;
    // Disposing a focused node can call setFocus and so tellTextInput, which is why the sink is
    // emptied before the trees go.
    captures_.clear();
    root_->disPose();
    classic_->disPose();
    if (Loop::exists()) Loop::current().sweep();
}

Node* Stage::hitTest(Point design) {
    if (Node* hit = classic_->hitTest(design)) return hit;
    return root_->hitTest(design);
}

void Stage::touch(TouchEvent::Phase phase, int id, Point design) {
    if (phase == TouchEvent::Phase::Began) {
        Capture c;
        Node* target = hitTest(design);
        if (Node* focused = focus(); focused && !focused->contains(target)) setFocus(nullptr);
        // The chain runs from the hit node up to its root, as handles, so that a node released
        // during a drag is skipped and its ancestors still hear. A touch that hits nothing is
        // stored too, with an empty chain.
        for (Node* n = target; n; n = n->parent()) c.chain.push_back(n->handle<Node>());
        c.target = target ? target->handle<Node>() : Handle<Node>();
        c.last = design;
        captures_[id] = std::move(c);
    }
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    // Work on a copy: a receiver may start or end touches.
    Capture c = it->second;
    if (phase == TouchEvent::Phase::Ended)
        captures_.erase(it);
    else
        it->second.last = design;
    deliver(c, phase, id, design);
}

void Stage::deliver(Capture& c, TouchEvent::Phase phase, int id, Point p) {
    TouchEvent e;
    e.phase = phase;
    e.id = id;
    e.global = p;
    e.previous = c.last;
    e.target = c.target;
    for (auto& h : c.chain) {
        Node* n = h.get();
        if (!n) continue;
        n->touch().emit(e);
        if (e.stopped) break;
    }
}

void Stage::render(Renderer& r, Color clear) {
    r.beginFrame(clear);
    root_->render(r, Matrix{}, 1, BlendMode::Normal);
    classic_->render(r, Matrix{}, 1, BlendMode::Normal);
    r.endFrame();
    tellTextInput();
}

Node* Stage::focus() const {
    Node* n = focus_.get();
    return n && !n->disposed() && n->stage() == this ? n : nullptr;
}

void Stage::setFocus(Node* node) {
    auto* wanted = dynamic_cast<Focusable*>(node);
    // A node that cannot take the focus leaves the present holder undisturbed; only null clears
    // it.
    if (node && (!wanted || node->disposed() || node->stage() != this)) return;
    // The old holder hears of its loss even when it has left the stage meanwhile.
    Node* old = focus_.get();
    if (old && old->disposed()) old = nullptr;
    Focusable* oldFocusable = focusable_;
    if (old == node && node) return;
    // The new holder is stored before any callback runs, so a handler that asks focus() sees the
    // new state.
    focus_ = node ? node->handle<Node>() : Handle<Node>();
    focusable_ = wanted;
    if (old) guarded("focus", [&] { oldFocusable->onFocusChanged(false); });
    // The old holder's handler may have moved the focus again or released the node, so the new one
    // is told only if it still holds it.
    if (node && focus() == node) guarded("focus", [&] { wanted->onFocusChanged(true); });
    tellTextInput();
}

bool Stage::key(const KeyEvent& e) {
    bool used = false;
    if (focus()) guarded("key", [&] { used = focusable_->onKey(e); });
    tellTextInput();
    return used;
}

TextInputState Stage::textInputState() const {
    if (!focus()) return {};
    return {true, focusable_->inputArea()};
}

void Stage::setTextInputSink(std::function<void(const TextInputState&)> sink) {
    textInputSink_ = std::move(sink);
    // Going back to the inactive state makes a new sink hear at once of a field that is already
    // focused.
    toldTextInput_ = {};
    tellTextInput();
}

void Stage::tellTextInput() {
    const TextInputState now = textInputState();
    const Rect& a = now.area;
    const Rect& b = toldTextInput_.area;
    if (now.active == toldTextInput_.active && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) return;
    // Noted before the sink is called, so that a sink which leads back here with the same state is
    // not called again.
    toldTextInput_ = now;
    if (textInputSink_) guarded("text input", [&] { textInputSink_(now); });
}

}  // namespace orl
