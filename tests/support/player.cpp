/*
 * Acts as the person at the screen: finds pictures and words by pattern, waits for them, and sends
 * touches and keys to the stage. Searches go through inSight, which walks the running scene and
 * keeps what is visible on the canvas. Game time moves only as stepOnce is called, so waits are
 * counted in steps and not in real time. A search or wait that comes to nothing ends in fail,
 * which takes a screenshot and throws. The walkthroughs at the end build on these parts for what
 * levels share.
 */
#include "support/player.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/game.h"
#include "platform/particles/particles.h"
#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/stage/stage.h"
#include "platform/text/label.h"
#include "shell/toolkit/text.h"

namespace mq::test {
namespace {

constexpr const char* kBoard = "Img_introdution_Panel.png";
constexpr const char* kHome = "Setting_Level.png";

// Rounds to the nearest step, as a division that falls just short of a whole number would
// otherwise lose one. With steps of a sixtieth of a second, 0.25 s gives 15.
int stepsIn(Seconds time) { return static_cast<int>(std::lround(time.count() / kStepSeconds)); }

// Gives one name to search by: the image of a sprite, the text of a label, the file of a skeleton
// or of particles. Other nodes have none and are never found. The pointer leads into the node and
// must not outlive it.
const std::string* nameOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return &sprite->image();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return &skeleton->file();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->text();
    if (const auto* particles = dynamic_cast<const Particles*>(&node)) return &particles->file();
    return nullptr;
}

/// The part of the node's box that lies on the canvas.
Rect onScreen(const Node& node) {
    const Rect content = dynamic_cast<const Particles*>(&node) ? Rect::around({}, {2, 2}) : node.contentBox();
    const Rect box = node.toWorldTransform().hull(content);
    // Cuts the box at the canvas edges: one from x = -50 to 150 becomes 0 to 150, and its centre,
    // where taps land, 75. A box wholly outside gets a negative width or height, which shows
    // leaves to empty().
    const Point low{std::max(box.left(), 0.0f), std::max(box.bottom(), 0.0f)};
    return {low, {std::min(box.right(), kCanvas.width) - low.x, std::min(box.top(), kCanvas.height) - low.y}};
}

// A hidden parent hides the node too. Being covered by another node is not considered, so a
// picture behind a panel still counts as shown.
bool shows(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (!each->visible()) return false;
    }
    return node.shownOpacity() > 0 && !onScreen(node).empty();
}

}  // namespace

// Looking -----------------------------------------------------------------------------------------------------------

std::vector<const Node*> Player::inSight(const std::string& pattern) const {
    std::vector<const Node*> nodes;
    if (!stage().runningScene()) fail("no scene runs");
    // The order of this walk gives matches their numbers. The pointers are good only until a step
    // removes a node.
    stage().runningScene()->walk([&](const Node& node) {
        const std::string* name = nameOf(node);
        if (name && matches(pattern, *name) && shows(node)) nodes.push_back(&node);
    });
    return nodes;
}

bool Player::sees(const Picture& picture) const { return picture.nth < std::ssize(inSight(picture.pattern)); }

const Node& Player::find(const Picture& picture) const {
    const auto nodes = inSight(picture.pattern);
    if (picture.nth >= std::ssize(nodes))
        fail("cannot see \"" + picture.pattern + "\" number " + std::to_string(picture.nth));
    return *nodes[picture.nth];
}

Held<const Node> Player::hold(const Picture& picture) const {
    return {*this, "\"" + picture.pattern + "\" number " + std::to_string(picture.nth), &find(picture)};
}

Point Player::pointOf(const Node& node) const { return onScreen(node).centre(); }

// Costs nothing in ordinary runs: a picture is taken only if the environment variable is set.
void Player::look(const std::string& name) const {
    if (std::getenv("MARQUELLE_SCREENSHOTS")) game.screenshot(name);
}

void Player::fail(const std::string& what) const {
    // The process id keeps test processes that fail in the same scene from overwriting each
    // other's picture.
    const std::string picture = game.screenshot("failure-" + game.sceneName() + "-" + std::to_string(getpid()));
    throw std::runtime_error(game.sceneName() + " at " + std::to_string(game.now()) + " s: " + what + "; see " +
                             picture);
}

// Waiting -----------------------------------------------------------------------------------------------------------

void Player::stepOnce() { step ? step() : stage().step(); }

void Player::wait(Seconds time) {
    for (int left = stepsIn(time); left > 0; --left) stepOnce();
}

void Player::waitUntil(const std::string& what, const std::function<bool()>& done, Seconds patience) {
    // The condition is checked before the first step and again after the last, so a patience of 1
    // s allows 60 steps and 61 checks. Something already true takes no time.
    for (int left = stepsIn(patience); !done(); --left) {
        if (left == 0) fail("waited in vain for " + what);
        stepOnce();
    }
}

void Player::repeatUntil(const std::string& what, const std::function<bool()>& done, const std::function<void()>& act,
                         Seconds patience) {
    // Time passes only inside act, which therefore has to run at least one step, or the loop would
    // not end. The last act may overrun the patience.
    const double giveUp = game.now() + patience.count();
    while (!done()) {
        if (game.now() > giveUp) fail("kept trying in vain for " + what);
        act();
    }
}

void Player::waitFor(const Picture& picture, Seconds patience) {
    waitUntil(
        picture.pattern, [&] { return sees(picture); }, patience);
}

void Player::waitUntilGone(const Picture& picture, Seconds patience) {
    waitUntil(
        picture.pattern + " to go", [&] { return !sees(picture); }, patience);
}

void Player::waitUntilStill(const Picture& picture, Seconds patience) {
    Point last;
    int stillFor = 0;
    const auto still = [&] {
        const bool seen = sees(picture);
        const Point now = seen ? pointOf(picture) : Point{};
        // Counts steps in a row with less than 0.05 of movement, and starts over when the picture
        // moves or is out of sight. At rest means 0.2 s of this, or 12 steps.
        stillFor = seen && distance(now, last) < 0.05f ? stillFor + 1 : 0;
        last = now;
        return stillFor >= stepsIn(0.2s);
    };
    waitUntil(picture.pattern + " to come to rest", still, patience);
}

void Player::waitForSound(const std::string& pattern, Seconds patience) {
    // Starts behind the sounds already recorded: with 12 of them, the first one looked at is at
    // index 12. Call this before the sound can start.
    std::size_t heard = game.sounds.size();
    const auto starts = [&] {
        while (heard < game.sounds.size()) {
            if (matches(pattern, game.sounds[heard++].name)) return true;
        }
        return false;
    };
    waitUntil(pattern, starts, patience);
}

void Player::waitForScene(SceneId scene, Seconds patience) {
    waitUntil(
        "scene " + std::to_string(static_cast<int>(scene)),
        [&] { return game.scene() == scene && !stage().changingScene(); }, patience);
}

// Touching ----------------------------------------------------------------------------------------------------------

void Player::press(Point point) {
    putDown(point);
    stepOnce();
}

void Player::putDown(Point point) {
    if (!Rect{{}, kCanvas}.contains(point)) fail("cannot touch outside the screen");
    finger_ = point;
    fingerDown_ = true;
    stage().touchBegan(point);
}

void Player::moveTo(Point point, Seconds time) {
    if (!Rect{{}, kCanvas}.contains(point)) fail("cannot move the finger off the screen");
    for (int left = std::max(stepsIn(time), 1); left > 0; --left) {
        // Covers an equal part of the way in each step: over 90 in three steps it goes a third of
        // 90, half of 60, then all of 30. A time of zero still takes one step.
        finger_ = finger_ + (point - finger_) * (1.0f / static_cast<float>(left));
        stage().touchMoved(finger_);
        stepOnce();
    }
}

void Player::release() {
    fingerDown_ = false;
    stage().touchEnded(finger_);
    stepOnce();
}

// Lifts the finger and puts it down again within a single step, so the game gets no step in
// between. The action passed in runs while no finger touches.
void Player::releaseAndPress(Point point, const std::function<void()>& between) {
    stage().touchEnded(finger_);
    if (between) between();
    putDown(point);
    stepOnce();
}

void Player::tapAt(Point point) {
    press(point);
    release();
}

void Player::drag(const Picture& picture, Point offset, Seconds time) {
    press(pointOf(picture));
    moveTo(finger_ + offset, time);
    release();
}

void Player::rub(const std::vector<Point>& path, const std::string& what, const std::function<bool()>& done,
                 Seconds patience) {
    constexpr float kStride = 10;
    std::size_t next = 0;
    // Goes round the path without end, at most 10 per step: a goal 25 away is reached by 10, 10
    // and 5. The finger has to be down already, and the path must not be empty.
    const auto rubOn = [&] {
        const Point goal = path[next % path.size()];
        const float left = distance(finger_, goal);
        if (left <= kStride) ++next;
        moveTo(left <= kStride ? goal : finger_ + (goal - finger_) * (kStride / left), 0s);
    };
    repeatUntil(what, done, rubOn, patience);
}

void Player::pressBack() {
    stage().keyReleased(Key::Back);
    stepOnce();
}

void Player::goAway(Seconds time) {
    game::enterBackground();
    wait(time);
    game::enterForeground();
}

// The ways that all levels share ------------------------------------------------------------------------------------

void Player::enterLevel(int level) {
    waitForScene(SceneId::LevelScreen);
    wait(4.1s);  // The map may be panning in.
    if (sees("Setting_Later.png")) {
        tap("Setting_Later.png");
        wait(2.6s);
    }
    // Levels 1 to 4 are sought by dragging the map to the right, later ones by dragging it to the
    // left, twice so that the map gets far enough.
    const Point sweep{level < 5 ? 700 : -700, 0};
    for (int i = 0; i < 2; ++i) {
        press(kCentre - sweep * 0.5f);
        moveTo(kCentre + sweep * 0.5f);
        release();
    }
    tap(getFormatedString("LS_LevelNumber%d.png", level));
    waitForScene(firstSceneOf(level), 5s);
}

void Player::waitUntilPanelHasLeft() {
    waitUntilGone("Img_Skip.png");
    waitUntilGone("EP_Transparent_Bg.png");
}

void Player::hearOpening() {
    // The panel has to arrive first. Without this wait, a panel not yet in sight would pass for
    // one that has left.
    waitUntilStill("Img_Skip.png");
    waitUntilPanelHasLeft();
}

void Player::skipOpening() {
    waitUntilStill("Img_Skip.png");
    tap("Img_Skip.png");
    waitUntilPanelHasLeft();
}

void Player::hearClosingAndLeave() {
    const Node* button = nullptr;
    const auto pulses = [&] {
        // A button found in an earlier step may be gone.
        button = nullptr;
        for (const Node* each : inSight(kHome)) {
            // Other buttons may show the same image. The one wanted is recognised by its parent,
            // the story panel's board.
            const std::string* under = nameOf(*each->parent());
            if (under && *under == kBoard) button = each;
        }
        return button && button->runsAction();
    };
    waitUntil("the story panel's level button to pulse", pulses);
    look(game.sceneName() + "-closing");
    // No step has run since the button was found, so the pointer still holds.
    tapAt(pointOf(*button));
    waitForScene(SceneId::LevelScreen, 3s);
}

void Player::pressHomeAndAnswer(const std::string& yesOrNo) {
    waitFor(kHome, 5s);
    // The last match in the order of the walk is pressed if several buttons share the image.
    tapAt(pointOf(*inSight(kHome).back()));
    waitUntilStill("Exit_Popup.png", 3s);
    // Anything other than exactly "Yes" presses the second button.
    tap({"Exit_PopupBtn.png", yesOrNo == "Yes" ? 0 : 1});
    waitUntilGone("Exit_Popup.png", 1s);
}

}  // namespace mq::test
