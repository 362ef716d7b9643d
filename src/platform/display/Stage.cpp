#include "platform/display/Stage.h"

namespace orl {

Stage::Stage() : root_(std::make_unique<Node>()), classic_(std::make_unique<Node>()) {
    root_->name = "stage";
    root_->stageOfRoot_ = this;
    classic_->name = "classic";
    classic_->stageOfRoot_ = this;
}

Stage::~Stage() {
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
}

}  // namespace orl
