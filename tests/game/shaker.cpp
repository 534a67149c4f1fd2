/*
 * Random numbers are turned into input for the player and the stage. Every choice comes from one
 * generator, so adding or reordering a draw changes all that follows for a given seed. A round
 * plays a scene part of the way, shakes it, then looks for the map. The flag that keeps most
 * shakes off the home button is drawn anew at the start of each shake.
 */
#include "game/shaker.h"

#include <algorithm>

#include "game/game.h"
#include "platform/render/painter.h"
#include "platform/stage/stage.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

constexpr const char* kHome = "Setting_Level.png";

}  // namespace

void Shaker::playPartOfScene() {
    struct Enough {};
    // Mostly early, since the scenes take from five seconds to five minutes.
    int stepsLeft = below(60 * (5 << below(7)));
    const SceneId scene = player_.game.scene();
    player_.step = [&] {
        stage().step();
        // Throwing unwinds playScene from whatever it is doing, perhaps between a press and its
        // release, so the catch lifts the finger.
        if (stepsLeft-- == 0 || player_.game.scene() != scene) throw Enough{};
    };
    try {
        playScene(player_);
    } catch (const Enough&) {
        stage().touchEnded(kCentre);
    }
    // The callback refers to locals of this method and must not outlive them.
    player_.step = {};
}

void Shaker::shake(Seconds time) {
    const TestGame& game = player_.game;
    const SceneId scene = game.scene();
    avoidsHome_ = below(4) != 0;
    for (double end = game.now() + time.count(); game.now() < end;) {
        act();
        player_.wait(Seconds(below(4) == 0 ? below(100) / 100.0 : below(6) / 60.0));
        // The smallest end wins, so a scene left at 10 seconds stops at about 13, however often
        // this line runs.
        if (game.scene() != scene) end = std::min(end, game.now() + 3);
    }
}

void Shaker::act() {
    const int choice = below(100);
    if (choice < 65) {
        player_.tapAt(onSomething());
    } else if (choice < 93) {
        drag();
    } else if (choice < 95) {
        player_.pressBack();
    } else if (choice < 97) {
        player_.press(onSomething());
        game::enterBackground();
        player_.release();
        game::enterForeground();
    } else {
        Painter painter;
        stage().draw(painter);
    }
}

void Shaker::drag() {
    player_.press(onSomething());
    for (int legs = 1 + below(5); legs > 0; --legs) player_.moveTo(onSomething(), Seconds(below(30) / 60.0));
    player_.release();
}

Point Shaker::anywhere() { return {below(static_cast<int>(kCanvas.width)), below(static_cast<int>(kCanvas.height))}; }

Point Shaker::onSomething() {
    // Buttons and items, rather than the backgrounds and the hundreds of sparkles and drops.
    std::vector<const Node*> things = player_.inSight("*.png");
    std::erase_if(things, [](const Node* node) { return node->size().width < 45 || node->size().width > 700; });
    // An empty list is caught first, since below(0) would divide by zero.
    const Point point =
        things.empty() || below(4) == 0 ? anywhere() : player_.pointOf(*things[below(static_cast<int>(things.size()))]);
    const auto isHit = [&](const Node* home) { return Touch{point}.hits(home); };
    return avoidsHome_ && std::ranges::any_of(player_.inSight(kHome), isHit) ? anywhere() : point;
}

void Shaker::findWayToMap() {
    // The last one is anything, for the overlays that wait for a tap.
    const char* const ways[] = {"Img_Skip.png", kHome, "Setting_Later.png", "MS_ButtonPlay.png", "Girl_1.json", "*"};
    // 120 attempts go through the six ways 20 times. An attempt that finds nothing to tap takes no
    // game time.
    for (int attempt = 0; player_.game.scene() != SceneId::LevelScreen; ++attempt) {
        if (attempt == 120) player_.fail("there is no way back to the map");
        const auto things = player_.inSight(ways[attempt % std::size(ways)]);
        if (player_.sees("Exit_PopupBtn.png")) {
            player_.tap("Exit_PopupBtn.png");
        } else if (!things.empty()) {
            player_.tapAt(player_.pointOf(*things.back()));
        } else {
            continue;
        }
        player_.wait(1.7s);
    }
}

}  // namespace mq::test
