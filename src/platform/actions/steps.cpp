// The steps that change a node.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/actions/actions.h"
#include "platform/render/progress_bar.h"
#include "platform/render/sprite.h"

namespace mq {
namespace {

class Wait : public StepOf<Wait> {
public:
    using StepOf::StepOf;
};

class Call : public StepOf<Call> {
public:
    explicit Call(std::function<void(Node&)> callback) : StepOf(0), callback_(std::move(callback)) {}
    // The callback sits in `finish`, which an owner reaches once a pass, so it fires once however
    // many seeks come before.
    void finish(Performance& performance) override { callback_(performance.node); }

private:
    std::function<void(Node&)> callback_;
};

/// `begin(node)` notes a start value, and `apply(node, start, share)` shows a share of the way from it.
template <typename Begin, typename Apply>
class Tween : public StepOf<Tween<Begin, Apply>> {
public:
    Tween(float seconds, Begin begin, Apply apply)
        : StepOf<Tween>(seconds), begin_(std::move(begin)), apply_(std::move(apply)) {}

    void start(Performance& performance) override { from_ = begin_(performance.node); }
    void seek(Performance& performance, double time) override {
        // An instant tween shows its end at once, which also avoids dividing by zero. Under an
        // easing the share may fall below 0 or exceed 1, and each `apply` has to cope with that.
        apply_(performance.node, from_, this->duration() > 0 ? static_cast<float>(time / this->duration()) : 1.0f);
    }
    void finish(Performance& performance) override { apply_(performance.node, from_, 1.0f); }

private:
    Begin begin_;
    Apply apply_;
    // Passed to `apply_` as an lvalue, so an `apply` that takes it by reference can carry state
    // from one seek to the next, as in `travel`.
    std::invoke_result_t<Begin, Node&> from_{};
};

template <typename Begin, typename Apply>
Action tween(float seconds, Begin begin, Apply apply) {
    return Action::make<Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply));
}

Point mix(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

std::uint8_t mixByte(int from, int to, float share) {
    return static_cast<std::uint8_t>(
        std::clamp(std::lerp(static_cast<float>(from), static_cast<float>(to), share), 0.0f, 255.0f));
}

// `remainder` brings the difference into -180 to 180. From 350 to 10 it is 20, so half way gives
// 360. The end would come out as 370, which is why share 1 returns the target itself.
float turnTowards(float from, float to, float share) {
    return share == 1 ? to : from + std::remainder(to - from, 360.0f) * share;
}

/// Moves along `offsetAt(share)`, taking along whatever else has moved the node since the last step.
template <typename Path>
Action travel(float seconds, Path offsetAt) {
    // `start` is the origin of the path and `last` the position that was set most recently. If the
    // node is not at `last` on the next seek, something else has moved it, and the origin shifts
    // by the same amount. Two such actions on one node therefore add up.
    struct Way {
        Point start;
        Point last;
    };
    return tween(
        seconds,
        [](Node& node) {
            return Way{node.position(), node.position()};
        },
        [offsetAt](Node& node, Way& way, float share) {
            way.start = way.start + (node.position() - way.last);
            way.last = way.start + offsetAt(share);
            node.setPosition(way.last);
        });
}

// `points` must not be empty. The share picks a leg and a place on it: with five points, 0.6 gives
// 2.4, which is leg 2 at t = 0.4. At share 1 the leg is the last index with t = 0, which is
// exactly the last point. The clamp stops an overshooting easing at the end points.
Point splinePoint(const std::vector<Point>& points, float tension, float share) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(last);
    const int leg = static_cast<int>(along);
    const float t = along - static_cast<float>(leg);
    // At either end of the path the missing neighbour is replaced by the end point itself.
    const auto at = [&](int step) { return points[std::clamp(leg + step, 0, last)]; };
    // The slopes at both ends of the leg come from the points on either side. Tension 1 makes them
    // zero, which leaves only the straight blend between the two points.
    const Point leaving = (at(1) - at(-1)) * ((1 - tension) / 2);
    const Point arriving = (at(2) - at(0)) * ((1 - tension) / 2);
    return mix(at(0), at(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) + arriving * (t * t * (t - 1));
}

}  // namespace

Action call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node&) { callback(); });
}

Action callWith(std::function<void(Node&)> callback) { return Action::make<Call>(std::move(callback)); }

Action place(Point position) {
    return callWith([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return callWith([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWith([](Node& node) { node.setVisible(false); });
}

Action flipX(bool flipped) {
    return callWith([flipped](Node& node) {
        // On a node that is not a sprite this does nothing.
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(flipped);
    });
}

Action removeSelf() { return callWith(&Node::removeFromParent); }

Action wait(float seconds) { return Action::make<Wait>(seconds); }

Action moveTo(float seconds, Point position) {
    return tween(
        seconds, [](Node& node) { return node.position(); },
        [position](Node& node, Point from, float share) { node.setPosition(mix(from, position, share)); });
}

Action moveBy(float seconds, Point offset) {
    return travel(seconds, [offset](float share) { return offset * share; });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(seconds, [=](float share) {
        // Each jump is a parabola that peaks at `height` half way: with two jumps, share 0.25 is
        // the top of the first. At share 1 `fmod` gives 0, so the node lands exactly on the
        // offset.
        const float inJump = std::fmod(share * static_cast<float>(jumps), 1.0f);
        return offset * share + Point{0, height * 4 * inJump * (1 - inJump)};
    });
}

// The points are absolute and the node's own position is not read, so it is put on the first point
// when the path begins. The start value is a dummy that `Tween` needs.
Action splineThrough(float seconds, std::vector<Point> points, float tension) {
    if (points.empty()) return wait(seconds);
    return tween(
        seconds, [](Node&) { return 0; },
        [points = std::move(points), tension](Node& node, int, float share) {
            node.setPosition(splinePoint(points, tension, share));
        });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
    return tween(
        seconds,
        [](Node& node) {
            return Point{node.scaleX(), node.scaleY()};
        },
        [x, y](Node& node, Point from, float share) {
            node.setScale(std::lerp(from.x, x, share), std::lerp(from.y, y, share));
        });
}

Action rotateTo(float seconds, float degrees) {
    return tween(
        seconds, [](Node& node) { return node.rotation(); },
        [degrees](Node& node, float from, float share) { node.setRotation(turnTowards(from, degrees, share)); });
}

// Goes through all three axes, so turns about x and y are kept.
Action rotateBy(float seconds, float degrees) { return rotate3DBy(seconds, {0, 0, degrees}); }

Action rotate3DTo(float seconds, Vector3 degrees) {
    return tween(
        seconds, [](Node& node) { return node.rotation3D(); },
        [degrees](Node& node, Vector3 from, float share) {
            node.setRotation3D({turnTowards(from.x, degrees.x, share), turnTowards(from.y, degrees.y, share),
                                turnTowards(from.z, degrees.z, share)});
        });
}

// Like `travel`, but for angles: turns from elsewhere since the last seek are added to `start`.
// Nothing is wrapped, so 360 is a full turn. This relies on `rotation3D` returning the angles as
// they were set, since any difference counts as a turn from elsewhere.
Action rotate3DBy(float seconds, Vector3 degrees) {
    struct Turn {
        Vector3 start;
        Vector3 last;
    };
    return tween(
        seconds,
        [](Node& node) {
            return Turn{node.rotation3D(), node.rotation3D()};
        },
        [degrees](Node& node, Turn& turn, float share) {
            const Vector3 now = node.rotation3D();
            for (const auto axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
                turn.start.*axis += now.*axis - turn.last.*axis;
                turn.last.*axis = turn.start.*axis + degrees.*axis * share;
            }
            node.setRotation3D(turn.last);
        });
}

Action fadeTo(float seconds, int opacity) {
    return tween(
        seconds, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, int from, float share) { node.setOpacity(mixByte(from, opacity, share)); });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
    return tween(
        seconds, [](Node& node) { return node.color(); },
        [color](Node& node, Color from, float share) {
            node.setColor(
                {mixByte(from.r, color.r, share), mixByte(from.g, color.g, share), mixByte(from.b, color.b, share)});
        });
}

Action progressTo(float seconds, float percent) {
    // The reference cast throws `std::bad_cast` if the node is not a progress bar. `start` comes
    // before any seek on the same node, so the cheaper cast below can rely on it.
    return tween(
        seconds, [](Node& node) { return dynamic_cast<ProgressBar&>(node).percent(); },
        [percent](Node& node, float from, float share) {
            static_cast<ProgressBar&>(node).setPercent(std::lerp(from, percent, share));
        });
}

Action animate(std::vector<std::string> images, float secondsPerFrame) {
    if (images.empty()) return wait(0);
    const int count = static_cast<int>(images.size());
    // Shared and constant, so copies of the action do not copy the list of names.
    auto frames = std::make_shared<const std::vector<std::string>>(std::move(images));
    /// The frame that shows, and what keeps the frames after it readied for as long as the animation runs.
    struct Shown {
        // No frame shows yet, so the first seek sets an image even for frame 0.
        int frame = -1;
        std::shared_ptr<const bool> running;
    };
    // The frames after the one that shows are readied meanwhile, so that none waits to be decoded.
    const auto readyAfter = [frames, count](Sprite& sprite, const Shown& shown) {
        constexpr int kReadied = 2;
        // Both ends are capped at `count`. Before the first frame this covers frames 0 and 1; with
        // five frames, frame 3 leaves only frame 4, and the last frame leaves an empty range.
        const auto first = frames->begin() + std::min(shown.frame + 1, count);
        sprite.setComingImages({first, frames->begin() + std::min(shown.frame + 1 + kReadied, count)}, shown.running);
    };
    return tween(
        secondsPerFrame * static_cast<float>(count),
        [readyAfter](Node& node) {
            Shown shown{-1, std::make_shared<const bool>()};
            readyAfter(dynamic_cast<Sprite&>(node), shown);
            return shown;
        },
        [frames, count, readyAfter](Node& node, Shown& shown, float share) {
            constexpr float kRounding = 1e-3f;
            // The small addition keeps a product that lands just below a whole number from showing
            // the previous frame. With five frames, share 0.5 gives 2.5 and so frame 2. Share 1
            // would give 5, one past the end, which the clamp turns into 4.
            const int frame = std::clamp(static_cast<int>(share * static_cast<float>(count) + kRounding), 0, count - 1);
            // Stores the new frame and stops if it already shows, so an image is set once per
            // change and not on every seek.
            if (std::exchange(shown.frame, frame) == frame) return;
            auto& sprite = dynamic_cast<Sprite&>(node);
            sprite.setImage((*frames)[frame]);
            readyAfter(sprite, shown);
        });
}

}  // namespace mq
