/*
 * Checks how actions and timers on nodes behave in time. The fixture supplies a running stage and
 * scene; pass() advances it by the given seconds, and say() makes a callback that appends its
 * letter to `said`, so the string records both which callbacks ran and in what order. Actions set
 * off with run() or after() count as running actions and can be stopped, while timers are
 * scheduled under a key and are left out of both.
 */
#include "platform/stage_fixture.h"

namespace mq {
namespace {

using Actions = OnStage;

TEST_F(Actions, ToStartsFromWhereItsTurnFindsTheNodeAndByAddsToOthers) {
    scene->run(sequence(wait(1), moveTo(1, {100, 0})));
    pass(0.5);
    scene->setPosition({50, 0});
    pass(1);
    // The move began at 1 s from x = 50, where the node was by then, so half way to 100 is 75. A
    // start noted when the action was queued would give 50.
    EXPECT_THAT(scene->position(), IsAt(75, 0));
    pass(0.5);
    EXPECT_EQ(scene->x(), 100);

    scene->run(moveBy(1, {10, 0}));
    scene->run(jumpBy(1, {0, 0}, 40, 1));
    pass(0.5);
    EXPECT_THAT(scene->position(), IsAt(105, 40));
    scene->setX(1000);
    pass(0.5);
    // A relative move adds only its remaining share: half of 10 was still to come when x was set
    // to 1000, hence 1005.
    EXPECT_THAT(scene->position(), IsAt(1005, 0));
}

TEST_F(Actions, AnEasingOvershootsAWholeGroupAndStillEndsExactly) {
    scene->run(eased(Ease::BackOut, together(moveTo(1, {100, 0}), sequence(wait(0.5f), scaleTo(0.5f, 2)))));
    pass(0.6);
    // BackOut runs past 1 before it settles. The group passes that on to its members, even to the
    // scaling inside the sequence, so both exceed their targets at 0.6 s.
    EXPECT_GT(scene->x(), 105);
    EXPECT_GT(scene->scaleX(), 2);
    pass(0.4);
    EXPECT_EQ(scene->x(), 100);
    EXPECT_EQ(scene->scaleX(), 2);
    EXPECT_FALSE(scene->runsAction());
}

TEST_F(Actions, RotateToTakesTheShortWayAndASplinePassesThroughItsPoints) {
    scene->setRotation(350);
    scene->run(rotateTo(1, 10));
    scene->run(splineThrough(1, {{0, 0}, {30, 70}, {90, 0}}, 0));
    pass(0.5);
    // From 350 the short way to 10 goes up through 360. Turning the long way would show 180 at
    // this moment.
    EXPECT_NEAR(scene->rotation(), 360, 0.01);
    EXPECT_THAT(scene->position(), IsAt(30, 70));
}

TEST_F(Actions, SideBySideTheLaterWritesLastAndZeroLengthStepsApply) {
    scene->run(moveTo(1, {100, 0}));
    scene->run(moveTo(1, {0, 100}));
    // All four take no time, so the whole sequence must be through within a single step.
    scene->run(sequence(fadeTo(0, 254), scaleTo(0, 3), rotateTo(0, 45), tintTo(0, {1, 2, 3})));
    pass(kStepSeconds);
    EXPECT_EQ(scene->opacity(), 254);
    EXPECT_EQ(scene->scaleX(), 3);
    EXPECT_EQ(scene->rotation(), 45);
    EXPECT_EQ(scene->color(), (Color{1, 2, 3}));
    pass(1);
    EXPECT_THAT(scene->position(), IsAt(0, 100));
}

TEST_F(Actions, ManyPendingDelaysEachEndOnTimeAndADelayOfZeroIsTheNextStep) {
    int ended = 0;
    // The delays are 0.005, 0.015 and so on, half way between hundredths. At 4 s number 400 is
    // over at 3.995 and number 401 waits until 4.005, so rounding cannot blur the count.
    for (int i = 1; i <= 800; ++i) scene->after((i - 0.5f) * 0.01f, [&ended] { ++ended; });
    scene->scheduleOnce("now", 0, say('n'));
    EXPECT_EQ(said, "");
    pass(kStepSeconds);
    EXPECT_EQ(said, "n");
    pass(4 - kStepSeconds);
    EXPECT_EQ(ended, 400);
    pass(4);
    EXPECT_EQ(ended, 800);
    EXPECT_FALSE(scene->runsAction());
}

TEST_F(Actions, LongChainsKeepStepWithTimers) {
    // 1000 waits of 0.013 s make 13 s. Time lost between one wait and the next would add up a
    // thousandfold and put 'a' behind the timer. In the shared step, actions run before timers.
    scene->run(sequence(repeat(1000, wait(0.013f)), call(say('a'))));
    scene->scheduleOnce("timer", 13, say('t'));
    pass(13 - kStepSeconds);
    EXPECT_EQ(said, "");
    pass(kStepSeconds);
    EXPECT_EQ(said, "at");
}

TEST_F(Actions, EndlessRepeatsCountPassesAndNeverSpin) {
    scene->run(sequence(repeat(kEndless, sequence(call(say('a')), wait(0.4f))), call(say('!'))));
    pass(1);
    // The calls come at 0, 0.4 and 0.8 s. The '!' stands behind an endless repeat and is never
    // reached.
    EXPECT_EQ(said, "aaa");
    scene->stopActions();
    scene->run(forever(call(say('b'))));
    scene->run(repeat(2, call(say('c'))));
    pass(2 * kStepSeconds);
    // An endless repeat that takes no time makes one pass per step, or it would never return. A
    // finite one makes both its passes at once, so the steps add "bcc" and then "b".
    EXPECT_EQ(said, "aaabccb");
}

TEST_F(Actions, StoppingSparesChildrenAndTimersWhichDoNotCountAsActions) {
    addBox(scene, {})->after(1, say('c'));
    scene->scheduleOnce("timer", 1, say('t'));
    EXPECT_FALSE(scene->runsAction());
    scene->after(1, say('a'));
    EXPECT_TRUE(scene->runsAction());
    scene->stopActions();
    pass(1);
    EXPECT_EQ(said, "ct");
}

TEST_F(Actions, ACallbackMayStopRemoveAndReplaceAnything) {
    Node* box = addBox(scene, {});
    Node* later = addBox(scene, {});
    const Watched watched(later);
    // Stopping from inside its own sequence must cancel the rest of that sequence and the other
    // action waiting on the box.
    box->run(sequence(call([=] { box->stopActions(); }), call(say('x'))));
    box->after(0, say('x'));
    // Both callbacks of `later` are due in the very step that removes it, and neither may run.
    scene->after(0.5f, [=] { later->removeFromParent(); });
    later->after(0.5f, say('x'));
    later->scheduleOnce("timer", 0.5f, say('x'));
    pass(0.5);
    EXPECT_FALSE(watched);

    scene->scheduleEvery("leave", 0, [this] {
        scene->unscheduleAll();
        // The scene is replaced twice within one callback; only the last replacement may live to
        // speak, hence "b" alone.
        for (const char word : {'x', 'b'}) {
            auto next = std::make_unique<Layer>();
            next->after(0, say(word));
            stage().replaceScene(std::move(next));
        }
    });
    pass(1);
    EXPECT_EQ(said, "b");
}

TEST_F(Actions, APendingTimerKeepsItsFirstTimeAndARepeatingOneIsNeverDoubled) {
    scene->scheduleOnce("once", 1, say('o'));
    scene->scheduleEvery("often", 0.4f, say('r'));
    pass(0.2);
    scene->scheduleOnce("once", 0.1f, say('x'));
    scene->scheduleEvery("often", 0.4f, say('x'));
    // The same key on another node is another timer.
    addBox(scene, {})->scheduleOnce("once", 0.1f, say('c'));
    pass(1.1);
    // In order: the child's own timer at 0.3, repeats at 0.4 and 0.8, the first "once" at 1.0, and
    // a repeat at 1.2. Neither second request under a used key left a trace.
    EXPECT_EQ(said, "crror");
}

TEST_F(Actions, PauseFreezesWhatRunsButNotWhatStartsOnAnIdleNode) {
    Node* idle = addBox(scene, {});
    scene->after(1, say('a'));
    scene->scheduleOnce("timer", 1, say('t'));
    pass(0.5);
    scene->walk(&Node::pause);
    idle->after(1, say('i'));
    // The scene has frozen actions, so this new one waits with them. The idle node had nothing
    // running when it was paused, so its action goes ahead.
    scene->after(0.6f, say('b'));
    pass(2);
    EXPECT_EQ(said, "i");
    EXPECT_TRUE(scene->runsAction());
    scene->resume();
    pass(0.6);
    // After the resume, 'a' and 't' have 0.5 s left and 'b' its full 0.6 s.
    EXPECT_EQ(said, "iatb");
}

}  // namespace
}  // namespace mq
