/*
 * Keeps the display tree and walks it for bounds, touches and drawing. Parents own their children
 * and children point back through parent_; addChild and take change both sides together. Releasing
 * a node ends its subtree from the top down, sends borrowed nodes home and leaves the memory to
 * the loop. Drawing multiplies matrices on the way down, while hit tests invert them and try the
 * frontmost child first.
 */
#include "platform/display/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/LiveCounts.h"
#include "platform/display/Stage.h"

namespace orl {

Point TouchEvent::localTo(const Node& node) const {
    return node.globalToLocal(global);
}

Node::Node() {
    live::added(live::Kind::Node);
}

Node::~Node() {
    // Children go first, while this node's fields are still whole.
    children_.clear();
    live::removed(live::Kind::Node);
}

// child must not be null. The reference is taken before the move, since the pointer is empty
// afterwards.
Node& Node::addChild(std::unique_ptr<Node> child, int index) {
    Node& ref = *child;
    child->parent_ = this;
    if (index < 0 || index >= numChildren())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    return ref;
}

Node& Node::adopt(Node& child, int index) {
    // Moving a node under itself or its own descendant would make a cycle that owns itself.
    if (&child == this || child.contains(this)) return child;
    if (child.parent_ == this) {
        setChildIndex(child, index < 0 ? numChildren() - 1 : index);
        return child;
    }
    std::unique_ptr<Node> owned = child.parent_ ? child.parent_->take(child) : nullptr;
    if (!owned) return child;  // a root node is owned by whoever made it; it cannot move
    return addChild(std::move(owned), index);
}

std::unique_ptr<Node> Node::take(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

std::unique_ptr<Node> Node::removeFromParent() {
    return parent_ ? parent_->take(*this) : nullptr;
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->releaseWithParent();
}

Node* Node::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int Node::childIndex(const Node& child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == &child) return i;
    return -1;
}

void Node::setChildIndex(Node& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    // index is the position after the move: taking A from A B C to 1 gives B A C. The clamp keeps
    // the insertion valid once the list is one shorter.
    index = std::clamp(index, 0, numChildren() - 1);
    auto owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(owned));
}

Node* Node::getChildByName(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

Node* Node::findByName(std::string_view n) {
    if (name == n) return this;
    for (const auto& c : children_)
        if (Node* found = c->findByName(n)) return found;
    return nullptr;
}

bool Node::contains(const Node* other) const {
    for (const Node* p = other; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Only the root's field counts, so detaching a node takes its whole subtree off the stage.
Stage* Node::stage() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->stageOfRoot_;
}

// Called directly, this ends a borrowed node too; only releaseWithParent looks at the home.
void Node::disPose() {
    if (!disposed_) release();
}

void Node::releaseWithParent() {
    // A borrowed node outlives its borrower: it goes back to its home.
    if (Node* h = home_.get(); h && !h->disposed_ && !contains(h)) {
        h->adopt(*this);
        return;
    }
    release();
}

void Node::release() {
    // Set first, so that a disPose from within onDispose does nothing and children whose home is
    // this node are released instead of returning to it.
    disposed_ = true;
    guarded("disPose", [&] { onDispose(); });
    // Each child either goes home or releases itself; both take it out of children_.
    while (!children_.empty()) children_.back()->releaseWithParent();
    endLife();
    // A root stays with its owner. Without a loop the node is deleted right here, so nothing may
    // touch its members after this block.
    if (parent_) {
        std::unique_ptr<Node> owned = parent_->take(*this);
        if (Loop::exists())
            Loop::current().bury(std::move(owned));
        else
            owned.reset();
    }
}

void Node::setHome(Node* home) {
    home_ = home ? home->handle<Node>() : Handle<Node>();
}

void Node::everyFrame(std::function<void()> fn) {
    // The listener stays while the node is off the stage, so the calls resume when it comes back.
    listen(Loop::current().enterFrame(), [this, fn = std::move(fn)] {
        if (!disposed_ && onStage()) fn();
    });
}

void Node::setRotationDegrees(double deg) {
    rotation = deg * M_PI / 180.0;
}

Matrix Node::localMatrix() const {
    Matrix m;
    if (rotation == 0 && skewX == 0 && skewY == 0) {
        m = {scaleX, 0, 0, scaleY, x, y};
    } else {
        m.a = std::cos(rotation + skewY) * scaleX;
        m.b = std::sin(rotation + skewY) * scaleX;
        m.c = -std::sin(rotation + skewX) * scaleY;
        m.d = std::cos(rotation + skewX) * scaleY;
        m.tx = x;
        m.ty = y;
    }
    if (pivotX != 0 || pivotY != 0) {
        // Shifts the origin so that the pivot lands on x, y: with scale 2, pivotX 10 and x 100, tx
        // becomes 80, and 80 + 2 × 10 is 100.
        m.tx -= pivotX * m.a + pivotY * m.c;
        m.ty -= pivotX * m.b + pivotY * m.d;
    }
    return m;
}

Matrix Node::worldMatrix() const {
    Matrix m = localMatrix();
    // Each ancestor goes on the left, so the nearest parent's transform applies first.
    for (const Node* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect Node::localBounds() const {
    Rect r = contentBounds();
    for (const auto& c : children_)
        if (c->visible) r = r.united(c->localMatrix().applyBounds(c->localBounds()));
    if (clipRect_) r = r.intersected(*clipRect_);
    return r;
}

Rect Node::boundsIn(const Node* space) const {
    Matrix toSpace = worldMatrix();
    if (space) toSpace = space->worldMatrix().inverted() * toSpace;
    return toSpace.applyBounds(localBounds());
}

double Node::width() const {
    return localMatrix().applyBounds(localBounds()).w;
}
double Node::height() const {
    return localMatrix().applyBounds(localBounds()).h;
}

void Node::setWidth(double w) {
    // Measured in the parent's space, scale included. Content 100 wide at scaleX 2 measures 200,
    // so asking for 50 makes scaleX 0.5. At scaleX 0 there is nothing to multiply, so the unscaled
    // bounds are used; empty content leaves the scale alone.
    const double current = width();
    if (current > 0)
        scaleX *= w / current;
    else if (const Rect b = localBounds(); b.w > 0)
        scaleX = w / b.w;
}

void Node::setHeight(double h) {
    const double current = height();
    if (current > 0)
        scaleY *= h / current;
    else if (const Rect b = localBounds(); b.h > 0)
        scaleY = h / b.h;
}

void Node::setMask(std::unique_ptr<Node> mask) {
    // The mask is not in children_, so bounds, name searches and child indices ignore it.
    mask_ = std::move(mask);
}

Node* Node::hitTest(Point local) {
    if (!visible || !touchable || disposed_) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    if (mask_) {
        const Point inMask = mask_->localMatrix().inverted().apply(local);
        // Touches go by the mask's bounds, not by its opaque shape.
        if (!mask_->localBounds().contains(inMask)) return nullptr;
    }
    // Later children are drawn on top, so they are asked first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        Node* c = children_[static_cast<std::size_t>(i)].get();
        if (Node* hit = c->hitTest(c->localMatrix().inverted().apply(local))) return hit;
    }
    // A plain container has empty content and is hit only through its children.
    return contentBounds().contains(local) ? this : nullptr;
}

void Node::render(Renderer& r, const Matrix& parentWorld, float parentAlpha, BlendMode parentBlend) {
    if (!visible || alpha <= 0 || disposed_) return;
    const Matrix world = parentWorld * localMatrix();
    const BlendMode blend = blendMode == BlendMode::Auto ? parentBlend : blendMode;
    float a = parentAlpha * static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const bool layered = !filters.empty();
    if (layered) {
        // Filtered content is drawn into a layer at full opacity and normal blending. endLayer
        // applies alpha and blend once to the whole, so overlapping children do not show through
        // one another.
        r.beginLayer(Filter::expand(world.applyBounds(localBounds()), filters));
        a = 1;
    }
    if (clipRect_) r.pushClipRect(world, *clipRect_);
    if (mask_) {
        // One reference captured, so that the callback needs no heap.
        const struct {
            Node* mask;
            Renderer* renderer;
            const Matrix* world;
        } drawing{mask_.get(), &r, &world};
        r.pushClipMask([&drawing] { drawing.mask->render(*drawing.renderer, *drawing.world, 1, BlendMode::Normal); });
    }
    drawSelf(r, world, a, layered ? BlendMode::Normal : blend);
    for (auto& i : children_) i->render(r, world, a, layered ? BlendMode::Normal : blend);
    // Clips are popped in reverse order and before endLayer, so they stay nested inside the layer.
    if (mask_) r.popClip();
    if (clipRect_) r.popClip();
    if (layered) r.endLayer(filters, parentAlpha * static_cast<float>(std::clamp(alpha, 0.0, 1.0)), blend);
}

}  // namespace orl
