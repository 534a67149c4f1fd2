/*
 * Plays the party as talk, drink making, more talk, dance and closing talk. Talk is skipped
 * forward until a given picture or line shows, which is also how the drink game's start is
 * noticed. The drink goes through glass, fruit and decorations, with a press of Done between
 * phases. The dance is framed by two swirls, each checked for its sound.
 */
#include "support/walkthroughs/party.h"

#include "shell/toolkit/girls.h"
#include "shell/toolkit/layout.h"
#include "shell/toolkit/text.h"
#include "support/walkthroughs.h"

namespace mq::test {
namespace {

bool isLit(const Player& player, const Picture& button) {
    // Sight is tested before the opacity is read, so a button that is not there counts as unlit.
    return player.sees(button) && player.find(button).opacity() == kReadyOpacity;
}

/// Waits until the swirl of the dancer's change is half-way, and fails unless its sound came with it.
void hearSwirl(Player& player) {
    player.waitFor("Marmaid_convert_35.png");
    const auto started = player.game.timesPlayed("DANCE PARTICLE.mp3");
    // A play within the last 2.5 seconds counts. The empty test must come first, as back() on an
    // empty list is undefined.
    if (started.empty() || started.back() < player.game.now() - 2.5) player.fail("the swirl is silent");
}

}  // namespace

void talkUntil(Player& player, const Picture& picture) {
    constexpr const char* kNext = "POpupNextBTN.png";
    const auto nextLine = [&] {
        player.waitUntil("Next or " + picture.pattern, [&] { return player.sees(picture) || isLit(player, kNext); });
        // The wait also ends when the picture comes, and then there is no line left to skip.
        if (player.sees(picture)) return;
        player.wait(0.3s);  // Next lights up just before the last letters are typed.
        // The picture may have arrived during the short wait, so it is looked for again before
        // Next is pressed.
        if (player.sees(picture)) return;
        player.waitUntilStill(kNext);
        player.tap(kNext);
    };
    player.repeatUntil(
        picture.pattern + " at the end of the talk", [&] { return player.sees(picture); }, nextLine, 180s);
}

void tapAndWait(Player& player, const Picture& picture) {
    player.tap(picture);
    player.wait(2.6s);
}

void chooseFromPanel(Player& player, const Picture& item) {
    // Stops paging at the first sight of the item, after six pages at most. If it is still missing
    // then, the tap below is left to deal with it.
    for (int page = 0; page < 6 && !player.sees(item); ++page) tapAndWait(player, "DMV_PanelNext.png");
    tapAndWait(player, item);
}

bool doneIsLit(const Player& player) { return isLit(player, "Setting_Done.png"); }

void pressDone(Player& player) {
    player.tap("Setting_Done.png");
    player.wait(7s);
}

void pullSwitch(Player& player) {
    const Point handle = player.pointOf("DMV_MachineSwitch.png");
    player.press(handle);
    // The finger pulls the handle 25 to the right and 75 down and stays there, so a caller has to
    // release it.
    player.moveTo(handle + Point{25, -75});
}

void fillGlass(Player& player) {
    pullSwitch(player);
    player.wait(3s);
    player.look("DrinkMakingView-pour");
    // A lit Done button is the sign of a full glass, and the finger holds the switch until then.
    player.waitUntil(
        "the glass to fill", [&] { return doneIsLit(player); }, 3s);
    player.release();
    player.wait(1.1s);
}

void playDrink(Player& player, int variety) {
    player.wait(3.5s);
    player.look("DrinkMakingView-glasses");
    // Remainders keep any variety from 0 up within the item numbers. Variety 3 takes glass 3,
    // fruit 3 * 3 % 7 = 2 and decoration 3 * 4 % 18 = 12.
    chooseFromPanel(player, getFormatedString("DMV_SubPabPanel0_%d.png", variety % 5));
    pressDone(player);

    chooseFromPanel(player, getFormatedString("DMV_SubPabPanel1_%d.png", variety * 3 % 7));
    fillGlass(player);
    pressDone(player);

    const int decoration = variety * 4 % 18;
    chooseFromPanel(player, getFormatedString("DMV_SubPabPanel3_%d.png", decoration));
    tapAndWait(player, "JMV_PanelItem1.png");
    chooseFromPanel(player, getFormatedString("DMV_SubPabPanel2_%d.png", decoration));
    tapAndWait(player, "JMV_PanelItem2.png");
    chooseFromPanel(player, getFormatedString("DMV_SubPabPanel4_%d.png", decoration));
    player.look("DrinkMakingView-decorated");
    // This Done ends the game, so the code waits for the background to go instead of using
    // pressDone, which waits seven seconds for another phase.
    player.tap("Setting_Done.png");
    player.waitUntilGone("DMV_Background.jpg", 3.1s);
}

void waitForDance(Player& player) {
    hearSwirl(player);
    player.look("Dance_view-appearing");
    player.waitUntilGone("Marmaid_convert_*");
    player.wait(0.4s);
}

void pickMoves(Player& player, int picks) {
    for (int pick = 1; pick <= picks; ++pick) {
        // Odd picks take index 1 and even picks index 0, so two picks in a row within one call
        // differ.
        player.tap({"Img_Thubm_Back_1.png", pick % 2});
        player.wait(1.1s);
    }
}

void playDance(Player& player) {
    waitForDance(player);
    pickMoves(player, 11);
    player.look("Dance_view-dancing");
    tapAndWait(player, "Img_Dance_Next_Btn.png");
    pickMoves(player, 10);
    // A second swirl must follow the last picks, and it is checked for sound like the first.
    hearSwirl(player);
    player.waitUntilGone("Dance_BG.png", 5s);
}

void playParty(Player& player) {
    player.hearOpening();
    talkUntil(player, "*your amazing designs.");
    player.look("PartyView-talk");
    talkUntil(player, "DMV_Background.jpg");
    // The drink varies with the chosen girl, so runs with different girls cover different items.
    playDrink(player, chosenGirlIndex());
    talkUntil(player, "*Make it happening.");
    player.look("PartyView-drinks");
    talkUntil(player, "*round of applause*");
    player.look("PartyView-announcement");
    playDance(player);
    talkUntil(player, "Roger*");
    player.hearClosingAndLeave();
}

}  // namespace mq::test
