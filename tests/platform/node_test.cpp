#include "platform/render/sprite.h"
#include "platform/stage_fixture.h"

namespace mq {
namespace {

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

/// Knows where the touch ended.
struct Holder : Listener {
    using Listener::Listener;
    void onTouchesEnded(const Touch& touch) override {
        Listener::onTouchesEnded(touch);
        endedAt = touch.world;
    }
    Point endedAt;
};

TEST_F(Input, ALiftedFingerEndsOnceWhereItWasForItsHoldersAlone) {
    auto* holder = scene->addAt<Holder>(1, 'a', said);
    holder->setSwallowsTouches(true);
    scene->add<Listener>('b', said);
    stage().liftFinger();
    stage().touchBegan({10, 10});
    stage().touchMoved({30, 40});
    stage().liftFinger();
    stage().liftFinger();
    stage().touchMoved({50, 50});
    stage().touchEnded({60, 60});
    EXPECT_EQ(said, "ava-a^");
    EXPECT_THAT(holder->endedAt, IsAt(30, 40));

    // A clock that was stopped first holds the touch back no longer.
    said.clear();
    stage().touchBegan({});
    stage().pause();
    stage().liftFinger();
    EXPECT_EQ(said, "ava^");
}

TEST_F(Input, ATouchThatEndsWhileTheClockIsStoppedEndsWhereItWasAndALateLiftSparesTheNextOne) {
    auto* holder = scene->add<Holder>('a', said);
    stage().touchBegan({10, 10});
    stage().touchMoved({30, 40});
    const std::uint64_t touch = stage().lastTouch();
    stage().pause();
    stage().touchMoved({50, 50});
    stage().touchEnded({60, 60});
    stage().liftFinger(touch);
    stage().resume();
    stage().liftFinger(touch);
    EXPECT_EQ(said, "ava-a^");
    EXPECT_THAT(holder->endedAt, IsAt(30, 40));

    said.clear();
    stage().touchBegan({});
    stage().liftFinger(touch);
    stage().touchEnded({70, 70});
    EXPECT_EQ(said, "ava^");
    EXPECT_THAT(holder->endedAt, IsAt(70, 70));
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
