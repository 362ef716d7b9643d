#pragma once
// A node of the display list: a container with a transform, children, touches
// and a life that ends with disPose().
//
// Ownership runs down the tree: a parent owns its children. disPose() is
// idempotent, detaches the node at once and ends its timers, listeners and
// handles; the memory goes at the end of the frame, so a node may release itself
// inside its own click. A borrowed node (shared backgrounds, the bag) has a home
// that outlives the borrower: when the borrower goes, it returns home instead.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Loop.h"
#include "platform/render/Renderer.h"

namespace orl {

class Node;
class Stage;

struct TouchEvent {
    enum class Phase { Began, Moved, Ended };
    Phase phase = Phase::Began;
    int id = 0;
    Point global;          // design space
    Point previous;        // the last position of this touch
    Handle<Node> target;   // the node first hit
    bool stopped = false;  // set by a receiver to end the bubbling

    Point localTo(const Node& node) const;
    void stopPropagation() { stopped = true; }
};

class Node : public Owner, public Sweepable {
public:
    Node();
    ~Node() override;

    // ---- the tree ------------------------------------------------------------
    template <class T, class... A>
    T& add(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        addChild(std::move(child));
        return ref;
    }
    template <class T, class... A>
    T& addAt(int index, A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        addChild(std::move(child), index);
        return ref;
    }
    // Index -1 appends; an index past the end appends too.
    Node& addChild(std::unique_ptr<Node> child, int index = -1);
    // Moves a node that lives elsewhere in a tree under this one (re-parenting).
    Node& adopt(Node& child, int index = -1);
    // Detaches and hands back ownership; null when there is no parent.
    std::unique_ptr<Node> removeFromParent();
    // Releases every child (borrowed ones go home).
    void removeChildren();

    Node* parent() const { return parent_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    Node* childAt(int index) const;
    int childIndex(const Node& child) const;
    void setChildIndex(Node& child, int index);
    Node* getChildByName(std::string_view name) const;
    // Depth-first search below this node.
    Node* findByName(std::string_view name);
    bool contains(const Node* other) const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // ---- life ----------------------------------------------------------------
    void disPose();
    bool disposed() const { return disposed_; }
    void setHome(Node* home);
    Node* home() const { return home_.get(); }
    // Calls fn on each display frame while this node is on the stage.
    void everyFrame(std::function<void()> fn);

    // ---- transform and look --------------------------------------------------
    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // radians
    double skewX = 0, skewY = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;
    BlendMode blendMode = BlendMode::Auto;
    std::vector<Filter> filters;

    Node& moveTo(double nx, double ny) {
        x = nx;
        y = ny;
        return *this;
    }
    Node& setScale(double s) {
        scaleX = scaleY = s;
        return *this;
    }
    Node& setPivot(double px, double py) {
        pivotX = px;
        pivotY = py;
        return *this;
    }
    void setRotationDegrees(double deg);

    Matrix localMatrix() const;
    // Local space to design space (through every ancestor).
    Matrix worldMatrix() const;
    Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }
    Point localToGlobal(Point p) const { return worldMatrix().apply(p); }

    // What this node itself draws, in its own space (children aside).
    virtual Rect contentBounds() const { return {}; }
    // Content and visible children, in this node's space.
    Rect localBounds() const;
    // Bounds in the space of another node (null: design space).
    Rect boundsIn(const Node* space) const;
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // ---- masks ---------------------------------------------------------------
    // Clips drawing and hit tests to a rectangle of this node's space.
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    // Shows this node only where the mask (in this node's space) is opaque.
    void setMask(std::unique_ptr<Node> mask);
    Node* mask() const { return mask_.get(); }

    // ---- touches -------------------------------------------------------------
    // The deepest visible, touchable node under a point of this node's space.
    virtual Node* hitTest(Point local);
    Signal<TouchEvent&>& touch() { return touch_; }

    // ---- drawing -------------------------------------------------------------
    void render(Renderer& r, const Matrix& parentWorld, float parentAlpha, BlendMode parentBlend);

protected:
    virtual void drawSelf(Renderer&, const Matrix& /*world*/, float /*alpha*/, BlendMode) {}
    // Runs once, first thing in disPose().
    virtual void onDispose() {}

private:
    friend class Stage;
    std::unique_ptr<Node> take(Node& child);
    void release();
    void releaseWithParent();

    Node* parent_ = nullptr;
    Stage* stageOfRoot_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Handle<Node> home_;
    std::unique_ptr<Node> mask_;
    std::optional<Rect> clipRect_;
    Signal<TouchEvent&> touch_;
    bool disposed_ = false;
};

}  // namespace orl
