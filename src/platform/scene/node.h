#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/core/geometry.h"
#include "platform/scene/timer_key.h"

namespace mq {

class Painter;

inline constexpr int kNoTag = -1;

/// A place in the scene tree. A parent owns its children; everyone else keeps plain pointers (or a `Watched`).
/// A node builds itself in its constructor, before it has a parent.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree ------------------------------------------------------------------------------------------------------

    /// Makes a child at z-order 0.
    template <typename T, typename... Args>
    T* add(Args&&... args) {
        return addAt<T>(0, std::forward<Args>(args)...);
    }
    template <typename T, typename... Args>
    T* addAt(int zOrder, Args&&... args) {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), zOrder));
    }
    Node* adopt(std::unique_ptr<Node> child, int zOrder = 0);
    /// Stops the subtree's actions and timers and takes it out of the tree. It lives until the step ends.
    void removeFromParent();
    /// Hands the node to another parent, with its actions running on.
    void moveToParent(Node& parent, int zOrder = 0);

    Node* parent() const { return parent_; }
    /// A snapshot, in drawing order.
    std::vector<Node*> children() const;
    /// Direct children only.
    Node* childByTag(int tag) const;
    /// Visits the subtree in drawing order. The visitor must not change the tree.
    void walk(const std::function<void(Node&)>& visitor);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// Negative draws behind the parent. Setting it, even to the same value, puts the node last among its equals.
    void setZOrder(int zOrder);
    float globalZOrder() const { return globalZOrder_; }
    /// Lifts this node, but not its children, over all nodes with a lower value.
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    // Placing -------------------------------------------------------------------------------------------------------

    /// Where the anchor lies, counted from the parent's lower-left corner.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// As a share of the size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    /// The middle of the node in its own space, where a child sits centred.
    Point middle() const { return size().centre(); }

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Clockwise degrees.
    float rotation() const { return rotation_.z; }
    void setRotation(float degrees) { rotation_.z = degrees; }
    /// A negative y lifts the right-hand side towards the viewer; z is `rotation`.
    Vector3 rotation3D() const { return rotation_; }
    void setRotation3D(Vector3 degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform().apply(local); }
    Point toLocal(Point world) const { return toWorldTransform().undo(world); }

    /// The box of the content in the node's own space.
    virtual Rect contentBox() const { return {{}, size()}; }
    /// The hull of the content in the parent's space, whatever the visibility and opacity.
    Rect boundingBox() const { return toParentTransform().hull(contentBox()); }

    // Looks ---------------------------------------------------------------------------------------------------------

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Whether the direct children take on this node's opacity or tint as well as their own.
    void passOpacityToChildren(bool pass) { passesOpacity_ = pass; }
    void passColorToChildren(bool pass) { passesColor_ = pass; }
    /// With what the ancestors pass down.
    int shownOpacity() const;
    Color shownColor() const;

    // Actions -------------------------------------------------------------------------------------------------------

    /// Starts with the next step, beside the actions that already run; the later one writes last.
    void run(Action action, int tag = kNoTag);
    /// Runs a delay and then the callback. It is an action, so `stopActions` cancels it.
    void after(float seconds, std::function<void()> callback);
    /// True from the moment of `run`, also for bare delays and while paused. Children and timers do not count.
    bool runsAction() const;
    bool runsAction(int tag) const;
    /// Spares children and timers.
    void stopActions();
    void stopAction(int tag);

    // Timers, keyed by a method of the node or by a name ------------------------------------------------------------

    /// While the same key is pending, its first time stands. A delay of 0 is the next step.
    void scheduleOnce(TimerKey key, float delay, std::function<void()> callback);
    /// Never doubled: scheduling it again only changes the interval. An interval of 0 is every step.
    void scheduleEvery(TimerKey key, float interval, std::function<void()> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();

    template <typename T>
    void scheduleOnce(void (T::*method)(), float delay) {
        scheduleOnce(method, delay, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    template <typename T>
    void scheduleEvery(void (T::*method)(), float interval) {
        scheduleEvery(method, interval, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    template <typename T>
    void scheduleEachStep(void (T::*method)()) {
        scheduleEvery(method, 0);
    }

    /// Freezes this node's actions, timers, listeners and own motion, but not its children's. An action that is
    /// started on a paused node which runs none does run.
    void pause() { paused_ = actionsPaused_ = true; }
    void resume() { paused_ = actionsPaused_ = false; }
    bool paused() const { return paused_; }

    // Drawing -------------------------------------------------------------------------------------------------------

    /// Draws the subtree, if it is visible.
    void paint(Painter& painter, const Transform& parentToWorld);

protected:
    /// The node's own motion, once a step: skeletons and particles.
    virtual void advance(float /*seconds*/) {}
    /// The node's own picture.
    virtual void draw(Painter&, const Transform& /*toWorld*/) {}
    /// The children behind, the node itself, the children in front.
    virtual void drawSubtree(Painter& painter, const Transform& toWorld);

    /// Makes `position` name the lower-left corner, while the anchor stays the pivot of scale and rotation.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Stage;
    template <typename>
    friend class Watched;
    struct RunningAction;
    struct Timer;

    std::unique_ptr<Node> detach();
    void collect(std::vector<Node*>& nodes);
    void stepActions(double seconds);
    void stepTimers(double seconds);
    void sweepActions();
    void setTimer(TimerKey key, float seconds, bool repeats, std::function<void()> callback);
    std::weak_ptr<void> lifeToken();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  ///< Sorted by z-order.
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<void> life_;

    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    Vector3 rotation_;
    float globalZOrder_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    int opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool passesOpacity_ = false;
    bool passesColor_ = false;
    bool paused_ = false;
    bool actionsPaused_ = false;
    bool steppingActions_ = false;
    bool removed_ = false;
};

/// A pointer to a node that turns null once the node is removed or destroyed.
template <typename T>
class Watched {
public:
    Watched() = default;
    Watched(T* node) : node_(node), life_(node ? static_cast<Node*>(node)->lifeToken() : std::weak_ptr<void>()) {}

    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* node_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace mq
