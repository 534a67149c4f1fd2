#include <semaphore>
#include <thread>

#include "platform/core/test_hooks.h"
#include "platform/render/sprite.h"
#include "platform/stage_fixture.h"

namespace mq {
namespace {

/// Pauses the stage on another thread, and does `meanwhile` on this one, the game's, while that pause waits after
/// stopping the clock and before marking the touches that have begun.
void pauseFromAnotherThread(const std::function<void()>& meanwhile) {
    std::binary_semaphore reached{0};
    std::binary_semaphore done{0};
    hooks::withinPause = [&] {
        reached.release();
        done.acquire();
    };
    std::thread pauser([] { stage().pause(); });
    reached.acquire();
    meanwhile();
    done.release();
    pauser.join();
    hooks::withinPause = nullptr;
}

/// Does `event` with a whole pause and resume coming between its read of the clock and its cancel.
void pauseAndResumeWithin(const std::function<void()>& event) {
    hooks::afterClockRead = [] {
        stage().pause();
        stage().resume();
    };
    event();
    hooks::afterClockRead = nullptr;
}

using testing::ElementsAre;
using Nodes = OnStage;

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    scene->setScaleX(0.8f);
    EXPECT_THAT(scene->toWorld({-128, 0}), IsAt(0, 0));
    scene->setPosition({10, 20});
    EXPECT_THAT(scene->toLocal({1034, 788}), IsAt(1152, 768));
}

TEST_F(Nodes, ChildrenCountFromTheCornerAndRotationIsClockwise) {
    Node* box = addBox(scene, {100, 40});
    box->setPosition({200, 200});
    EXPECT_THAT(box->toWorld({0, 0}), IsAt(150, 180));
    box->setRotation(450);
    EXPECT_EQ(box->rotation(), 450);
    EXPECT_THAT(box->toWorld({100, 20}), IsAt(200, 150));
    box->setScale(-2, 1);
    EXPECT_THAT(box->boundingBox().origin, IsAt(180, 100));
}

TEST_F(Nodes, EdgesAreHitButNothingWithoutAreaIs) {
    Node* box = addBox(scene, {100, 40});
    Node* inner = addBox(box, {1000, 1000});
    box->setVisible(false);
    EXPECT_TRUE((Touch{{50, 20}}.hits(box)));
    EXPECT_FALSE((Touch{{50.1f, 20}}.hits(box)));
    box->setScale(0);
    EXPECT_FALSE((Touch{{0, 0}}.hits(box)));
    EXPECT_FALSE((Touch{{0, 0}}.hits(inner)));
}

TEST_F(Nodes, PointsConvertThroughAHalfTurnAboutY) {
    Node* page = addBox(scene, {100, 40});
    page->setAnchor({0, 0.5f});
    page->setPosition({500, 100});
    page->setRotation3D({0, -180, 0});
    EXPECT_THAT(page->toLocal({430, 110}), IsAt(70, 30));
}

TEST_F(Nodes, SettingZAgainPutsANodeLastAmongItsEquals) {
    Node* first = addBox(scene, {});
    Node* second = addBox(scene, {});
    Node* behind = addBox(scene, {}, -1);
    Node* front = addBox(scene, {}, 1);
    first->setZOrder(0);
    std::vector<Node*> order;
    scene->walk([&](Node& node) { order.push_back(&node); });
    EXPECT_THAT(order, ElementsAre(behind, scene, second, first, front));
}

TEST_F(Nodes, OpacityPassesDownOnlyWhenAsked) {
    Node* child = addBox(scene, {});
    scene->setOpacity(51);
    EXPECT_EQ(child->shownOpacity(), 255);
    scene->passOpacityToChildren(true);
    EXPECT_EQ(child->shownOpacity(), 51);
    EXPECT_EQ(child->opacity(), 255);
}

TEST_F(Nodes, TagsStartAtMinusOneAndAreLookedUpAmongDirectChildrenOnly) {
    Node* child = addBox(scene, {});
    Node* grandchild = addBox(child, {});
    EXPECT_EQ(child->tag(), -1);
    grandchild->setTag(7);
    EXPECT_EQ(scene->childByTag(7), nullptr);
    EXPECT_EQ(child->childByTag(7), grandchild);
    EXPECT_EQ(scene->childByTag(-1), child);
}

TEST_F(Nodes, AFlipMirrorsTheImageOnlyAndANegativeScaleTheChildrenToo) {
    auto* sprite = scene->add<Sprite>();
    sprite->setSize({100, 40});
    Node* child = addBox(sprite, {});
    child->setPosition({90, 20});
    sprite->setFlippedX(true);
    EXPECT_THAT(child->toWorld({}), IsAt(40, 0));
    sprite->setFlippedX(false);
    sprite->setScaleX(-1);
    EXPECT_THAT(child->toWorld({}), IsAt(-40, 0));
}

/// Writes its name and the event into a record.
struct Listener : Layer {
    Listener(char name, std::string& record) : name(name), record(record) {
        setTouchEnabled(true);
        setKeysEnabled(true);
    }
    bool onTouchesBegan(const Touch&) override {
        record += {name, 'v'};
        return claims;
    }
    void onTouchesMoved(const Touch&) override { record += {name, '-'}; }
    void onTouchesEnded(const Touch&) override { record += {name, '^'}; }
    void onKeyReleased(Key) override { record += {name, 'k'}; }

    char name;
    std::string& record;
    bool claims = true;
};

class Input : public OnStage {
protected:
    std::string stroke() {
        said.clear();
        stage().touchBegan({});
        stage().touchMoved({});
        stage().touchEnded({});
        return said;
    }
};

TEST_F(Input, TheTopmostHearsFirstAndOnlyASwallowedClaimHidesTheTouch) {
    auto* top = scene->addAt<Listener>(1, 'a', said);
    scene->add<Listener>('b', said);
    EXPECT_EQ(stroke(), "avbva-b-a^b^");
    top->setSwallowsTouches(true);
    EXPECT_EQ(stroke(), "ava-a^");
    top->claims = false;
    EXPECT_EQ(stroke(), "avbvb-b^");
    top->pause();
    EXPECT_EQ(stroke(), "bvb-b^");
    top->setTouchEnabled(false);
    top->resume();
    EXPECT_EQ(stroke(), "bvb-b^");
}

TEST_F(Input, AFingerThatStaysDownIsHeardAgainAfterALock) {
    auto* layer = scene->add<Listener>('a', said);
    stage().touchBegan({});
    layer->setTouchEnabled(false);
    stage().touchMoved({});
    layer->setTouchEnabled(true);
    stage().touchMoved({});
    layer->removeFromParent();
    stage().step();
    stage().touchEnded({});
    EXPECT_EQ(said, "ava-");
}

TEST_F(Input, EveryMoveArrivesAsItCameWithinOneStep) {
    scene->add<Listener>('a', said);
    stage().touchBegan({});
    for (int i = 0; i < 5; ++i) stage().touchMoved({});
    stage().step();
    stage().touchEnded({});
    EXPECT_EQ(said, "ava-a-a-a-a-a^");
}

TEST_F(Input, AListenerThatATouchRemovesHearsNoMore) {
    /// Takes a listener out of the scene as the finger comes down.
    struct Remover : Listener {
        using Listener::Listener;
        bool onTouchesBegan(const Touch& touch) override {
            if (victim) victim->removeFromParent();
            return Listener::onTouchesBegan(touch);
        }
        Node* victim = nullptr;
    };
    auto* top = scene->addAt<Remover>(1, 'a', said);
    auto* below = scene->add<Listener>('b', said);
    top->victim = top;
    EXPECT_EQ(stroke(), "avbvb-b^");
    stage().step();
    auto* again = scene->addAt<Remover>(1, 'a', said);
    again->victim = below;
    EXPECT_EQ(stroke(), "ava-a^");
}

/// Writes a cancelled end as `x`, and keeps where each end was and whether it hit the box, which covers the screen.
struct Holder : Listener {
    Holder(char name, std::string& record) : Listener(name, record) {
        box = add<Node>();
        box->setSize(kCanvas);
    }
    void onTouchesEnded(const Touch& touch) override {
        record += {name, touch.cancelled ? 'x' : '^'};
        ends.push_back(touch.world);
        hits.push_back(touch.hits(box));
    }
    Node* box = nullptr;
    std::vector<Point> ends;
    std::vector<bool> hits;
};

/// Forgets what was heard and, unless told otherwise, has a touch begin on the holder at (10, 10) and move to (30, 40).
void startAgain(std::string& said, Holder& holder, bool held = true) {
    said.clear();
    holder.ends.clear();
    holder.hits.clear();
    if (!held) return;
    stage().touchBegan({10, 10});
    stage().touchMoved({30, 40});
}

TEST_F(Input, APauseCancelsTheTouchOnceWhereItWasForItsHoldersAlone) {
    auto* holder = scene->addAt<Holder>(1, 'a', said);
    holder->setSwallowsTouches(true);
    scene->add<Listener>('b', said);
    stage().pause();
    stage().step();
    stage().resume();
    stage().touchBegan({10, 10});
    stage().touchMoved({30, 40});
    stage().pause();
    stage().step();
    EXPECT_EQ(said, "ava-ax");
    stage().step();
    stage().resume();
    stage().touchMoved({50, 50});
    stage().touchEnded({60, 60});
    EXPECT_EQ(said, "ava-ax");
    EXPECT_THAT(holder->ends, ElementsAre(IsAt(30, 40)));
    EXPECT_THAT(holder->hits, ElementsAre(false));
}

// The phone may tell of the finger's end before the game's next step or after it, pause twice, or resume first, and
// it may begin the next touch in the frame of the resume, also before the end of the last one. In every order the
// touch that was down ends once, cancelled, where the game last saw it, and the next one is an ordinary touch.
TEST_F(Input, ATouchThatAPauseInterruptsEndsCancelledInEveryOrderOfEvents) {
    auto* holder = scene->add<Holder>('a', said);
    const std::function<void()> pause = [] { stage().pause(); };
    const std::function<void()> resume = [] { stage().resume(); };
    const std::function<void()> step = [] { stage().step(); };
    const std::function<void()> move = [] { stage().touchMoved({50, 50}); };
    const std::function<void()> end = [] { stage().touchEnded({60, 60}); };
    const struct {
        const char* order;
        std::vector<std::function<void()>> events;
    } cases[] = {
        {"ended before the step", {pause, end, step, resume}},
        {"ended after the step", {pause, step, end, resume}},
        {"paused twice", {pause, pause, end, step, resume}},
        {"resumed before the step", {pause, resume, end}},
        {"resumed and moved before the step", {pause, resume, move, end}},
        {"resumed and never ended", {pause, resume, step}},
        {"resumed, and the next touch began first", {pause, resume}},
        {"ended once resumed", {pause, step, resume, end}},
    };
    for (const auto& [order, events] : cases) {
        SCOPED_TRACE(order);
        startAgain(said, *holder);
        for (const auto& event : events) event();
        stage().touchBegan({70, 70});
        stage().step();
        stage().touchEnded({80, 80});
        EXPECT_EQ(said, "ava-axava^");
        EXPECT_THAT(holder->ends, ElementsAre(IsAt(30, 40), IsAt(80, 80)));
        EXPECT_THAT(holder->hits, ElementsAre(false, true));
    }

    // A touch that begins while the clock is stopped is no one's.
    said.clear();
    stage().touchBegan({10, 10});
    stage().pause();
    stage().touchBegan({20, 20});
    stage().resume();
    stage().touchEnded({20, 20});
    EXPECT_EQ(said, "avax");

    // A scene that is leaving hears nothing more, and the next one only its own touches.
    said.clear();
    stage().touchBegan({10, 10});
    stage().replaceScene(std::make_unique<Holder>('b', said));
    stage().pause();
    stage().touchEnded({20, 20});
    stage().step();
    stage().resume();
    stage().step();
    stage().touchBegan({30, 30});
    stage().touchEnded({30, 30});
    EXPECT_EQ(said, "avbvb^");
}

// The phone's pause may come from another thread at any moment of the game's, even while it stands between its two
// writes. A touch that begins just then is no one's, and one that was down still ends once, cancelled, where it was.
TEST_F(Input, NoTouchSlipsPastAPauseFromOtherThreads) {
    auto* holder = scene->add<Holder>('a', said);
    const std::function<void()> resume = [] { stage().resume(); };
    const std::function<void()> begin = [] { stage().touchBegan({70, 70}); };
    const std::function<void()> move = [] { stage().touchMoved({50, 50}); };
    const std::function<void()> end = [] { stage().touchEnded({60, 60}); };
    const std::function<void()> step = [] { stage().step(); };
    const struct {
        const char* order;
        bool held;  ///< Whether a touch is down when the pause comes.
        std::function<void()> meanwhile;
        std::vector<std::function<void()>> after;
        const char* said;
    } cases[] = {
        {"a touch began", false, begin, {resume, end}, ""},
        {"the next touch began before the last one ended", true, begin, {resume, end}, "ava-ax"},
        {"the touch ended", true, end, {resume}, "ava-ax"},
        {"the touch moved", true, move, {resume, end}, "ava-ax"},
        {"the game stepped", true, step, {resume, step, end}, "ava-ax"},
    };
    for (const auto& [order, held, meanwhile, after, record] : cases) {
        SCOPED_TRACE(order);
        startAgain(said, *holder, held);
        pauseFromAnotherThread(meanwhile);
        for (const auto& event : after) event();
        stage().touchBegan({90, 90});
        stage().step();
        stage().touchEnded({90, 90});
        EXPECT_EQ(said, std::string(record) + "ava^");
        EXPECT_EQ(holder->hits, (held ? std::vector{false, true} : std::vector{true}));
        EXPECT_THAT(holder->ends.front(), IsAt(held ? 30 : 90, held ? 40 : 90));
    }
}

TEST_F(Input, APauseAndResumeWithinAnEventStillCancelTheTouchBeforeItActs) {
    auto* holder = scene->add<Holder>('a', said);
    const std::function<void()> move = [] { stage().touchMoved({50, 50}); };
    const std::function<void()> end = [] { stage().touchEnded({60, 60}); };
    const std::function<void()> step = [] { stage().step(); };
    const struct {
        const char* within;
        std::function<void()> event;
        std::vector<std::function<void()>> after;
    } cases[] = {{"a move", move, {end}}, {"an end", end, {}}, {"a step", step, {move, end}}};
    for (const auto& [within, event, after] : cases) {
        SCOPED_TRACE(within);
        startAgain(said, *holder);
        pauseAndResumeWithin(event);
        EXPECT_EQ(said, "ava-ax");
        for (const auto& next : after) next();
        stage().touchBegan({90, 90});
        stage().step();
        stage().touchEnded({90, 90});
        EXPECT_EQ(said, "ava-axava^");
        EXPECT_EQ(holder->hits, (std::vector{false, true}));
        EXPECT_THAT(holder->ends.front(), IsAt(30, 40));
    }
}

TEST_F(Input, AFadingSceneRunsButHearsNothing) {
    auto next = std::make_unique<Listener>('a', said);
    next->after(0.5f, say('!'));
    stage().replaceScene(std::move(next), 1);
    pass(0.9);
    stage().keyReleased(Key::Back);
    EXPECT_EQ(said, "!");
    EXPECT_EQ(stroke(), "");
    pass(0.1);
    EXPECT_EQ(stroke(), "ava-a^");
}

}  // namespace
}  // namespace mq
