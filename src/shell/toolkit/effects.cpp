/*
 * Runs the shared feedback on nodes that the caller passes in: scale bounces and pulses, flights
 * home, and particle bursts with their sounds. The bursts all go through addBurst, which hangs the
 * particles under a parent. Star_Particle joins several parts: after a delay it adds a burst and a
 * star, and at the end of the flight landStar removes the star and shows the target. The target's
 * tag remembers that its star has been sent.
 */
#include "shell/toolkit/effects.h"

#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "shell/toolkit/layout.h"
#include "shell/toolkit/motions.h"
#include "shell/toolkit/nodes.h"
#include "shell/toolkit/sounds.h"
#include "shell/toolkit/text.h"

namespace mq {
namespace {

constexpr const char* kToolBurst = "ToolApplyParticle.plist";
constexpr int kBurstZ = 100;
constexpr int kCompletionZ = 100000;

Particles* addBurst(Node* parent, const std::string& file, Point position, int zOrder) {
    auto* burst = parent->addAt<Particles>(zOrder, file, position);
    burst->setAutoRemove(true);
    return burst;
}

void tintAndBounce(Node* node, Color tint) {
    if (!node) return;
    node->setColor(tint);
    // The bounce ends at scale 1, whatever scale the node had before.
    node->run(eased(Ease::BounceInOut, sequence(scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1))));
}

// The star is removed even if the target has died during the flight. The bursts become children of
// the target, so their position is its middle in its own coordinates.
void landStar(Node* star, Node* target) {
    star->removeFromParent();
    if (!target) return;
    PlayParticleToolComplete(target, target->middle());
    audio::playEffect("RIGHT TICK.mp3");
    target->setVisible(true);
    PlayParticleToolComplete(target, target->middle());
}

}  // namespace

void BouncingJelly(Node* node, float step, float delay) {
    // With the screen scales at 1, the node goes to 1.2 by 0.9, then 0.85 by 1, then 1 by 1. The
    // default step makes that 0.6 s after the delay.
    node->run(sequence(wait(delay), scaleTo(step, 1.2f * ScreenScaleX, 0.9f * ScreenScaleY),
                       scaleTo(step, 0.85f * ScreenScaleX, ScreenScaleY), scaleTo(step, ScreenScaleX, ScreenScaleY)));
}

void TapEffect(Node* node) { BouncingJelly(node); }

void TapEffectCommon(Node* node) {
    if (node) BouncingJelly(node);
}

void TapContinueousEffect(Node* node) {
    if (node) node->run(forever(eased(Ease::BounceInOut, sequence(scaleTo(0.3f, 0.9f), scaleTo(0.2f, 1)))));
}

void TapEffectSelected(Node* node) { tintAndBounce(node, kSelectedTint); }
void TapEffectDeselected(Node* node) { tintAndBounce(node, kWhite); }

// The tag lets the overload with a delay see this pulse and leave the node alone.
void ScaleInOutEffect(Node* node) { node->run(pulse(1.1f * ScreenScale, ScreenScale, 0.5f), ScaleEffectTag); }

void ScaleInOutEffect(Node* node, float delay) {
    if (node->runsAction(ScaleEffectTag)) return;
    // The base scale is read now, not after the wait, so call this while the node is at rest: at
    // scale 1 it pulses between 1.1 and 1, but a bounce caught at 0.9 would make 0.9 the base.
    const float x = node->scaleX();
    const float y = node->scaleY();
    node->run(sequence(wait(delay), forever(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y))));
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(sequence(scaleTo(0.2f, 1.1f * ScreenScale), scaleTo(0.2f, ScreenScale)), ScaleEffectTag);
}

void MoveToPositionEffect(Node* node, Point position, float delay) {
    node->run(sequence(wait(delay), eased(Ease::BackOut, moveTo(1, position))), MoveEffectTag);
}

void ToolBackToPositionEffect(Node* tool, Node* icon, Point position, float delay) {
    tool->run(sequence(wait(delay), eased(Ease::SineOut, moveTo(1, position)), place({200000, 200000})), MoveEffectTag);
    // The icon runs its own action, so its wait must match the tool's delay plus the 1 s flight.
    // With a delay of 0.5 both the tool's jump off the screen and the icon's return come at 1.5 s.
    icon->run(sequence(wait(delay + 1), show()));
}

Particles* AddParticle(Node* parent, const std::string& file, Point position, bool stopAtOnce, bool autoRemove,
                       int zOrder) {
    playSparkleSound();
    Particles* burst = addBurst(parent, file, position, zOrder);
    // Replaces the true that addBurst has set; with false the burst stays under the parent after
    // it has ended.
    burst->setAutoRemove(autoRemove);
    if (stopAtOnce) burst->stop();
    return burst;
}

void addParticle(Node* parent, Point position) {
    addBurst(parent, kToolBurst, position, kBurstZ);
    playSparkleSound();
}

void addParticle(Node* parent, Point position, const std::string& file) {
    addBurst(parent, file, position, kBurstZ);
    audio::playEffect(getFormatedString("tap sparkle %d.mp3", 1 + random::below(4)));
}

void PlayParticle(Node* parent, const std::string& file, Point position) {
    audio::playEffect("PARTICLE.mp3");
    addBurst(parent, file, position, kBurstZ);
}

void PlayParticleToolComplete(Node* parent, Point position) {
    addBurst(parent, kToolBurst, position, kCompletionZ);
    audio::playEffect("ToolApplyParticle.mp3");
}

void PlayParticlePhaseComplete(Node* parent) {
    addBurst(parent, "PhaseCompleteParticle.plist", kCentre, kCompletionZ);
    audio::playEffect("PARTICLE 1.mp3");
}

Particles* PlayParticleFlexible(Node* parent, const std::string& file) {
    Particles* burst = addBurst(parent, file, parent->middle(), kBurstZ);
    // The burst sits in the middle and spreads by the same amount each way: in a parent of 400 by
    // 200, x is 200 plus or minus 200 and y is 100 plus or minus 100.
    burst->setPositionVariance(parent->middle());
    burst->setGrouped(true);
    audio::playEffect("PARTICLE.mp3");
    return burst;
}

void Star_Particle(Node* parent, float delay, Point start, Point end, Node* target, int zOrder) {
    if (target->tag() == StarDoneTag) return;
    // The tag is set before the delay starts, so a second call during the wait is refused as well.
    // It replaces any tag the target had.
    target->setTag(StarDoneTag);
    // The target may be destroyed during the delay or the flight, so it is watched and landStar
    // gets null in that case.
    parent->after(delay, [=, tick = Watched(target)] {
        AddParticle(parent, "ToolCompletionPar.plist", kCentre, false, true, zOrder);
        Sprite* star = createSprite(parent, "ViewCmplt_StarParticle.png", start, zOrder);
        star->setScale(0.1f);
        audio::playEffect("START PARTICLE.mp3");
        // The star grows from 0.1 to 2 in 1 s with two turns, rests 0.1 s, flies and shrinks for
        // 0.7 s with one more turn, and rests 0.1 s: 1.9 s before it lands.
        star->run(sequence(together(rotateBy(1, 720), scaleTo(1, 2)), wait(0.1f),
                           together(moveTo(0.7f, end), rotateBy(0.7f, 360), scaleTo(0.7f, 0.1f)), wait(0.1f),
                           call([star, tick] { landStar(star, tick.get()); })));
    });
}

}  // namespace mq
