#include "platform/files/settings.h"
#include "platform/render/render_target.h"
#include "support/game_test.h"
#include "support/spa_moves.h"

namespace mq::test {
namespace {

using namespace spa;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTick = "Img_Right_Mark.png";
constexpr const char* kStone = "BBP_7StoneMove.png";

class SpaChain : public GirlTest {};

TEST_P(SpaChain, LeadsFromTheBackOverTheFaceToTheUnderarmsAndClosesTheLevel) {
    game.start(SceneId::BodyBackPartView, girl(), [] { settings::setBool(levelKey(2), false); });
    playBackSpa(player);
    EXPECT_EQ(game.played("RIGHT TICK.mp3"), 9);
    EXPECT_EQ(game.played("Wow! That was amazing back spa.mp3"), 1);
    playFaceSpa(player);
    EXPECT_EQ(game.played("help her to wear earrings.mp3"), 1);
    EXPECT_EQ(game.played("Wow!! I am looking so pretty*"), 1);
    EXPECT_EQ(state.WhichLevelFaceSpa, 0);
    playUnderArms(player);
    EXPECT_EQ(game.played("RIGHT TICK.mp3"), 9 + 8);
    EXPECT_EQ(state.HowManyLevelPlayed, 1);
    EXPECT_TRUE(settings::getBool(levelKey(2)));
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllGirls, SpaChain, kAllGirls);

// The back ----------------------------------------------------------------------------------------------------------

class BackSpa : public GameTest {
protected:
    void playUpTo(int tool) {
        game.start(SceneId::BodyBackPartView);
        playBackTools(player, 0, tool);
    }
};

TEST_F(BackSpa, OnlyTheWhiteIconGivesItsTool) {
    playUpTo(0);
    player.wait(4.2s);
    player.press(player.pointOf("BBP_2Shower.png"));
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    player.release();
    player.press(player.pointOf("BBP_1Soap.png"));
    EXPECT_TRUE(player.sees("BBP_1SoapMove.png"));
    EXPECT_FALSE(player.sees("Setting_Level.png"));
}

TEST_F(BackSpa, FoamGivesWayToWaterAndWaterToTheTowel) {
    playUpTo(1);
    EXPECT_FALSE(player.sees("BBP_SoapDurt.png"));
    EXPECT_EQ(player.inSight("BBP_Bubble*").size(), 69u);
    EXPECT_FALSE(player.sees("BBP_WaterDrops.png"));
    playBackTools(player, 1, 2);
    EXPECT_FALSE(player.sees("BBP_Bubble*"));
    player.waitFor("BBP_WaterDrops.png", 2s);
    playBackTools(player, 2, 3);
    EXPECT_FALSE(player.sees("BBP_WaterDrops.png"));
}

TEST_F(BackSpa, AToolThatIsPutDownFallsSilentAndGoesBackToItsShelf) {
    playUpTo(1);
    takeFromPanel(player, "BBP_2Shower.png");
    EXPECT_THAT(game.loopingEffects(), ElementsAre("shower.mp3"));
    player.release();
    player.wait(0.4s);
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
    EXPECT_TRUE(player.sees("BBP_2Shower.png"));
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    EXPECT_FALSE(player.sees("Common_ArrowIndication.png"));
}

TEST_F(BackSpa, AStoneReleasedDuringItsBounceReturnsToItsOwnSize) {
    playUpTo(7);
    player.drag({kStone, 0}, {330, -200});
    const Node& second = player.find({kStone, 0});
    player.tapAt(player.pointOf(second));
    EXPECT_TRUE(second.runsAction());
    player.wait(1.5s);
    EXPECT_EQ(second.position(), Point(612, 405));
    EXPECT_FLOAT_EQ(second.scaleX(), 0.82f);
    EXPECT_FLOAT_EQ(second.scaleY(), 0.82f);
}

TEST_F(BackSpa, TheStonesComeOffInOrderAndNoneIsLeftToTake) {
    playUpTo(7);
    player.drag({kStone, 3}, {330, 0});
    player.drag("BBP_7Stone.png", {400, 0});
    EXPECT_EQ(game.played("stone put*"), 5);
    playBackTools(player, 7, 8);
    waitForTouch(player);
    player.tapAt(player.inLayer({612, 500}));
    EXPECT_EQ(game.played("stone put in plate.mp3"), 5);
    EXPECT_FALSE(player.sees(kStone));
}

TEST_F(BackSpa, NextStillLeadsToTheFaceAfterTheExitPopupWasDeclined) {
    playUpTo(10);
    player.wait(3s);
    player.pressHomeAndAnswer("No");
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::FaceSpaView, 10s);
}

// The face ----------------------------------------------------------------------------------------------------------

class FaceSpa : public GameTest {
protected:
    void openAfterStep(int step) {
        game.start(SceneId::FaceSpaView, 1, [step] { state.WhichLevelFaceSpa = step; });
        waitForTouch(player);
    }
};

TEST_F(FaceSpa, GoesOnAfterTheStepThatWasLeftAndStartsOverAfterTheLast) {
    const std::array firstTools{"FS_cotton.png", "FSN_SoapTool.png", "FSN_HairDryerTool.png", "FSZ_UseEyeLashTool.png",
                                "FS_cotton.png"};
    for (int left = 0; left < std::ssize(firstTools); ++left) {
        openAfterStep(left);
        EXPECT_TRUE(player.sees(firstTools[left])) << "after step " << left;
    }
}

TEST_F(FaceSpa, TheCottonServesTheLipsBeforeTheEyesAndKeepsItsProgress) {
    openAfterStep(0);
    player.press(player.pointOf("FS_cotton.png"));
    for (int move = 0; move < 10; ++move) player.moveTo(player.inLayer({515 + move, 310}), 0s);
    player.release();
    player.wait(0.4s);
    EXPECT_EQ(player.find("FSZ_CH_LipsStart1.png").opacity(), 155);
    EXPECT_EQ(player.find("FSZ_CH_EyeShadow1.png").opacity(), 255);
    EXPECT_EQ(player.find("FS_cotton.png").position(), Point(750, 220));
    EXPECT_EQ(game.played("cotton rub.mp3"), 1);
}

TEST_F(FaceSpa, AToolThatTheExitPopupInterruptedStillGoesHomeAndFallsSilent) {
    openAfterStep(2);
    player.tap("Setting_Level.png");
    player.press(player.inLayer({874, 489}));
    player.moveTo(player.inLayer({800, 300}));
    player.waitUntilStill("Exit_Popup.png", 3s);
    player.release();
    player.tap({"Exit_PopupBtn.png", 1});
    player.waitUntilGone("Exit_Popup.png", 1s);
    player.tapAt(player.inLayer({800, 300}));
    player.wait(0.4s);
    EXPECT_EQ(player.find("FSN_HairDryerTool.png").position(), Point(874, 489));
    EXPECT_THAT(game.loopingEffects(), IsEmpty());
}

TEST_F(FaceSpa, TheBrushUncoversTheLashesOnlyWhereItHasBeen) {
    openAfterStep(3);
    player.press(player.pointOf("FSZ_UseEyeLashTool.png"));
    player.moveTo(player.inLayer({720, 460}));
    const RenderTarget* cover = nullptr;
    game.layer().walk([&](Node& node) {
        if (auto* target = dynamic_cast<RenderTarget*>(&node)) cover = target;
    });
    ASSERT_TRUE(cover);
    const Pixels pixels = cover->pixels();
    const auto alphaAt = [&](int x, int y) { return pixels.rgba.at(4 * ((767 - y) * 1024 + x) + 3); };
    EXPECT_EQ(alphaAt(620, 490), 0);
    EXPECT_EQ(alphaAt(410, 490), 255);
}

// The underarms -----------------------------------------------------------------------------------------------------

class UnderArms : public GameTest {
protected:
    void playUpTo(int tool, bool rightSideFirst = false) {
        game.start(SceneId::UnderArmsView);
        playUnderArmTools(player, 0, tool, rightSideFirst);
    }
};

TEST_F(UnderArms, EitherSideMayComeFirstAndAfterTheSprayTouchesStayOff) {
    for (const bool rightSideFirst : {false, true}) {
        playUpTo(4, rightSideFirst);
        player.wait(2s);
        EXPECT_EQ(player.inSight(kTick).size(), 4u);
        playUnderArmTools(player, 4, 10, rightSideFirst);
        player.wait(1.2s);
        player.tapAt(player.inLayer({1096, 708}));
        player.wait(1.5s);
        EXPECT_FALSE(player.sees("Exit_Popup.png"));
        EXPECT_EQ(player.inSight(kTick).size(), 4u);
        player.hearClosingAndLeave();
    }
}

TEST_F(UnderArms, TheSecondShowerAndTowelLeaveForGood) {
    playUpTo(9, true);
    waitForTouch(player);
    EXPECT_FALSE(player.sees("BBP_2ShowerMove.png"));
    player.press(player.pointOf("BBP_3towleMove.png"));
    player.wait(1s);
    player.release();
    player.wait(1s);
    EXPECT_FALSE(player.sees("BBP_3towleMove.png"));
    EXPECT_FALSE(player.sees("IndicationHand.png"));
}

}  // namespace
}  // namespace mq::test
