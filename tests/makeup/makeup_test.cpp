/*
 * Scripted play checks the makeup scene of each girl: what she wears and where, which taps count,
 * and what is left in the state. Tests preset item numbers in the slots before the scene opens and
 * read them back through look. Girls are numbered from 1, and picture names carry a girl's word,
 * then the category and the item, as in Indian_MUse_6_2.png. Waits matter, since a tap made too
 * early can be ignored.
 */
#include "shell/toolkit/toolkit.h"
#include "support/game_test.h"
#include "support/reference_picture.h"

namespace mq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum { kKira = 1, kLin, kRuby, kZola, kTara };
constexpr PerGirl<const char*> kWords{"African", "Chinese", "Indian", "Russian", "UK"};
constexpr PerGirl<SceneId> kScenes{SceneId::African_Makeup, SceneId::Chinese_Makeup, SceneId::Indian_Makeup,
                                   SceneId::Russian_Makeup, SceneId::UK_Makeup};
/// Of all categories but the necklaces.
constexpr Look::Slot kThreeItemSlots[] = {Look::Hair,    Look::Makeup2, Look::Makeup3,   Look::Makeup4, Look::Makeup5,
                                          Look::Makeup6, Look::Ear,     Look::EyeColour, Look::Makeup9, Look::HeadTop};
constexpr int kBlush = 6;
constexpr int kNecklaces = 10;

// A reference, so that tests can both preset and read a slot. Zero means that nothing is worn.
int& look(Look::Slot slot) { return state.MaintainDressupMakeup[slot]; }

class Makeup : public GameTest {
protected:
    void arrive(
        int girl, const std::function<void()>& prepare = [] {}) {
        game.start(kScenes[girl - 1], girl, prepare);
        player.skipOpening();
        player.wait(2.6s);
    }

    /// The picture's name with the girl's word before it.
    static std::string hers(const std::string& name) { return chosen(kWords) + ("_" + name); }

    // The bar shows only some icons at a time, so its panel button is tapped until the wanted one
    // is in sight. Nothing waits after the final tap, which the test of the busy lock relies on.
    void tapIcon(int category) {
        const std::string icon = getFormatedString("Makeup_MainThumb_%d.png", category);
        player.repeatUntil(
            icon, [&] { return player.sees(icon); },
            [&] {
                player.tap("Makeup_PanelButton.png");
                player.wait(1.1s);
            },
            10s);
        player.tap(icon);
    }

    // The 2.1 seconds here and in choose let the busy lock run out, so that the next tap counts.
    void open(int category) {
        tapIcon(category);
        player.wait(2.1s);
    }

    void choose(const std::string& thumbnail) {
        player.tap(thumbnail);
        player.wait(2.1s);
    }

    // Without a tint this lists every thumbnail in sight. The cast needs every node of such a name
    // to be a Sprite.
    std::vector<std::string> thumbnails(std::optional<Color> tint = {}) const {
        std::vector<std::string> images;
        for (const Node* node : player.inSight("*_MThumb_*")) {
            if (!tint || node->color() == *tint) images.push_back(static_cast<const Sprite*>(node)->image());
        }
        return images;
    }
};

class MakeupOfEachGirl : public Makeup, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AllGirls, MakeupOfEachGirl, kAllGirls);

TEST_P(MakeupOfEachGirl, LevelFourPlaysFromMapToMapAndIsRestoredOnTheNextVisit) {
    game.start(SceneId::LevelScreen, GetParam());
    player.enterLevel(4);
    playMakeup(player);
    for (const Look::Slot slot : kThreeItemSlots) {
        EXPECT_EQ(look(slot), 3) << slot;
    }
    EXPECT_EQ(look(Look::Makeup10), 4);
    EXPECT_EQ(game.played("Give me a dazzling makeup.mp3"), GetParam() == kTara ? 2 : 1);
    // One tick for each category: the ten three-item slots and the necklaces.
    EXPECT_EQ(game.played("RIGHT TICK.mp3"), 11);
    EXPECT_EQ(game.played("Wow!! You are looking so gorgeous.mp3"), 1);

    playDressUp(player);
    EXPECT_EQ(look(Look::Hair), 2);
    EXPECT_EQ(look(Look::Dress), GetParam());
    for (const Look::Slot slot : {Look::Neck, Look::Hand, Look::Footwear}) EXPECT_EQ(look(slot), 3) << slot;
    EXPECT_EQ(state.HowManyLevelPlayed, 1);

    player.enterLevel(4);
    for (const char* layer : {"1_2", "2_3", "3_3", "4_3", "5_3", "6_3", "8_3", "9_3"}) {
        EXPECT_TRUE(player.sees(hers(getFormatedString("MUse_%s.png", layer)))) << layer;
    }
    EXPECT_TRUE(player.sees(hers(getFormatedString("MUse_7_%d.png", look(Look::Ear)))));
    EXPECT_TRUE(player.sees(hers(getFormatedString("MUse_11_%d.png", look(Look::HeadTop)))));
    constexpr PerGirl<Point> kNecklaceAt{
        {{307, 241}, {304.49, 263.68}, {305.48, 206.23}, {336.49, 277.13}, {315.49, 232.72}}};
    // Necklaces are numbered through the girls' words, two each, as pictures 2 and 3: 1 and 2 are
    // African, 3 and 4 Chinese, and so on up to 10. So number 4 is Chinese_MUse_10_3.png, and its
    // place depends on the girl who wears it.
    EXPECT_EQ(player.find("Chinese_MUse_10_3.png").position(), chosen(kNecklaceAt));
    EXPECT_EQ(player.sees("*_MUse_1_2_back.png"), GetParam() != kLin && GetParam() != kRuby);
    EXPECT_FALSE(player.sees("*_MUse_1_1_back.png"));
}

// Each of her pictures is cut from one figure around the point where it is put, so any point of her table that is
// wrong shows as a piece of the figure out of place.
TEST_P(MakeupOfEachGirl, SheWearsSomethingOfEveryCategoryWhereItBelongs) {
    const int girl = GetParam();
    arrive(girl, [girl] {
        // Girls 1 to 5 get items 2, 3, 1, 2, 3. The choice further down gives hair styles 3, 1, 2,
        // 3, 1, so it always differs from the one worn. The necklace is the second under her own
        // word.
        for (const Look::Slot slot : kThreeItemSlots) look(slot) = girl % 3 + 1;
        look(Look::Makeup10) = 2 * girl;
    });
    const std::string name = getFormatedString("%s-%d", game.sceneName(), girl);
    player.look(name + "-everything");
    EXPECT_EQ(differenceFromReference(name, {{320, 250}, {380, 518}}), "");
    player.waitFor("*_MUse_3_*_EB.png", 6.5s);
    EXPECT_EQ(differenceFromReference(name + "-blink", {{400, 420}, {220, 220}}), "");

    // Lin's hair styles move a little when they are chosen here.
    choose(hers(getFormatedString("MThumb_1_%d.png", (girl + 1) % 3 + 1)));
    player.wait(2s);  // The star flies to the bar.
    player.look(name + "-chosen");
    EXPECT_EQ(differenceFromReference(name + "-chosen", {{360, 480}, {300, 288}}), "");
}

// The references wear one style of each girl; here every style is chosen in turn. Lin's move a little as they are.
TEST_P(MakeupOfEachGirl, EveryHairStyleIsWornWhereHerHairIs) {
    constexpr float kLittle = 3;
    arrive(GetParam());
    const Point hairAt = player.find(hers("MUse_1_1.png")).position();
    // Style 1 is worn on arrival, so it comes last: each tap then changes the style.
    for (const int style : {2, 3, 1}) {
        choose(hers(getFormatedString("MThumb_1_%d.png", style)));
        EXPECT_LT(distance(player.find(hers(getFormatedString("MUse_1_%d.png", style))).position(), hairAt), kLittle)
            << style;
        for (const Node* back : player.inSight("*_MUse_1_*_back.png")) {
            EXPECT_EQ(dynamic_cast<const Sprite&>(*back).image(), hers(getFormatedString("MUse_1_%d_back.png", style)));
        }
    }
}

TEST_F(Makeup, ASecondVisitNeedsEveryCategoryAgain) {
    game.start(SceneId::LevelScreen, kLin);
    for (int visit = 1; visit <= 2; ++visit) {
        player.enterLevel(4);
        playMakeup(player);
        playDressUp(player);
        // The counts run on between visits: eleven makeup ticks and seven dress-up ticks give 18,
        // then 36. Items still worn from the first visit must not count as done.
        EXPECT_EQ(game.played("RIGHT TICK.mp3"), (11 + 7) * visit);
    }
}

TEST_P(MakeupOfEachGirl, ANumberThatNamesNoItemCountsAsNone) {
    arrive(GetParam(), [] {
        // These slots go up to 3 and the necklaces to 10, so 7 and 11 name nothing. Hair and
        // necklace then fall back to her own first one, while ears and head stay bare.
        for (const Look::Slot slot : {Look::Hair, Look::Ear, Look::HeadTop}) look(slot) = 7;
        look(Look::Makeup10) = 11;
    });
    EXPECT_TRUE(player.sees(hers("MUse_1_1.png")));
    EXPECT_THAT(thumbnails(kSelectedTint), ElementsAre(hers("MThumb_1_1.png")));
    EXPECT_TRUE(player.sees(hers("MUse_10_1.png")));
    EXPECT_FALSE(player.sees("*_MUse_7_*"));
    EXPECT_FALSE(player.sees("*_MUse_11_*"));
}

TEST_P(MakeupOfEachGirl, APageTurnLeavesNoOldThumbnailToGrowBack) {
    arrive(GetParam());
    open(kNecklaces);
    player.tap("African_MThumb_10_2.png");
    player.wait(0.52s);  // The touch lock is over, but not the bounce.
    player.tap("LS_BP_Next.png");
    player.wait(1s);
    EXPECT_THAT(thumbnails(), ElementsAre("Chinese_MThumb_10_2.png", "Chinese_MThumb_10_3.png"));
}

TEST_P(MakeupOfEachGirl, TheBusyLockHoldsBackHerOwnChoiceOfTaps) {
    const int girl = GetParam();
    arrive(girl);
    player.tap(hers("MThumb_1_2.png"));
    player.wait(0.7s);
    player.tap(hers("MThumb_1_3.png"));
    // After 0.7 seconds Kira still refuses another hair style, while the other girls already take
    // it.
    EXPECT_EQ(look(Look::Hair), girl == kKira ? 2 : 3);

    player.wait(2.1s);
    tapIcon(2);
    tapIcon(3);
    player.wait(2.1s);
    // Of two icons tapped in a row, the second is refused for Kira and Lin.
    EXPECT_TRUE(player.sees(hers(girl <= kLin ? "MThumb_2_1.png" : "MThumb_3_1.png")));

    open(kNecklaces);
    player.tap("LS_BP_Next.png");
    player.tap("LS_BP_Next.png");
    player.wait(2.1s);
    // Kira's pages turn twice without a wait, to the third. For the others the second tap is lost.
    EXPECT_TRUE(player.sees(girl == kKira ? "Indian_MThumb_10_2.png" : "Chinese_MThumb_10_2.png"));
    game.forget();
    player.tap("LS_BP_prev.png");
    player.tap("LS_BP_prev.png");
    EXPECT_EQ(game.played("common tap.mp3"), girl == kTara ? 1 : 0);
    EXPECT_EQ(game.played("new other button.mp3"), girl == kTara ? 0 : 1);
}

TEST_F(Makeup, TheWornHairStaysButWornBlushComesOff) {
    arrive(kRuby);
    // This style is already worn by default, so the tap must not start the particles.
    choose("Indian_MThumb_1_1.png");
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 0);

    open(kBlush);
    choose("Indian_MThumb_6_2.png");
    EXPECT_TRUE(player.sees("Indian_MUse_6_2.png"));
    choose("Indian_MThumb_6_2.png");
    EXPECT_FALSE(player.sees("Indian_MUse_6_*"));
    EXPECT_EQ(look(Look::Makeup6), 0);
    EXPECT_THAT(thumbnails(kSelectedTint), IsEmpty());
    EXPECT_EQ(game.played("PARTICLE 1.mp3"), 1);
    EXPECT_EQ(game.played("START PARTICLE.mp3"), 1);
}

TEST_F(Makeup, NecklacePagesEndAtTheTenthWhichSettlesAndComesOffAgain) {
    arrive(kKira);
    open(kNecklaces);
    player.tap("LS_BP_prev.png");
    // Four taps lead from the first page to the fifth and last, and the extra ones must change
    // nothing. This works for Kira, whose pages need no wait between taps.
    for (int i = 0; i < 6; ++i) player.tap("LS_BP_Next.png");
    player.wait(1s);
    EXPECT_THAT(thumbnails(), ElementsAre("UK_MThumb_10_2.png", "UK_MThumb_10_3.png"));
    choose("UK_MThumb_10_3.png");
    EXPECT_EQ(look(Look::Makeup10), 10);
    EXPECT_EQ(player.find("UK_MUse_10_3.png").position(), Point(307, 282));
    choose("UK_MThumb_10_3.png");
    // Taking off the tenth brings back her own first necklace, at its own place, and not a bare
    // neck.
    EXPECT_EQ(player.find("African_MUse_10_1.png").position(), Point(307.5, 272.1));
}

TEST_F(Makeup, AHeadpieceTakesItsSparklesAlong) {
    arrive(kZola);
    open(11);
    choose("Russian_MThumb_11_2.png");
    const Node& headpiece = player.find("Russian_MUse_11_2.png");
    EXPECT_EQ(headpiece.position(), Point(329.51, 711.42));
    EXPECT_EQ(headpiece.children().front()->position(), Point(209.35, 47.01));

    int sparkles = 0;
    game.layer().walk([&](Node& node) {
        const auto* skeleton = dynamic_cast<Skeleton*>(&node);
        sparkles += skeleton && skeleton->file() == "Gliter.json";
    });
    EXPECT_EQ(sparkles, 134);
}

TEST_F(Makeup, SheBlinksInHerLashesAndShadowAndFollowsTheFinger) {
    arrive(kLin, [] { look(Look::Makeup3) = look(Look::Makeup5) = 2; });
    open(3);
    player.waitFor("Chinese_MUse_3_2_EB.png", 6s);
    EXPECT_TRUE(player.sees("Chinese_MUse_5_2_EB.png"));
    EXPECT_FALSE(player.sees("Chinese_MUse_3_2.png"));
    player.look("Chinese_Makeup-blink");
    player.tap("Chinese_MThumb_3_3.png");  // New lashes keep her eyes closed until the blink is over.
    EXPECT_TRUE(player.sees("Chinese_MUse_3_3_EB.png"));
    EXPECT_FALSE(player.sees("Chinese_MUse_3_3.png"));
    player.waitUntilGone("*_EB.png", 0.25s);
    EXPECT_TRUE(player.sees("Chinese_MUse_3_3.png"));
    player.wait(0.5s);

    const Held<const Node> iris = player.hold("Chinese_MUse_8_1.png");
    const Point rest = iris->position();
    player.press(kCentre);
    player.moveTo({150, 400});
    EXPECT_LT(iris->x(), rest.x - 3);
    const Point aside = iris->position();
    // The jump to (700, 100) leaves the iris where it was, and the release brings it back to rest.
    player.moveTo({700, 100}, 0s);
    EXPECT_EQ(iris->position(), aside);
    player.release();
    EXPECT_EQ(iris->position(), rest);
}

TEST_F(Makeup, TheBarHidesAndComesBackAndNextLeadsOnBeforeTheMakeupIsDone) {
    arrive(kTara);
    player.tap("hide.png");
    // Next is tapped while the bar is still hiding and must be ignored: the steps below need this
    // scene still open.
    player.tap("Setting_Next.png");
    player.wait(1.3s);
    EXPECT_FALSE(player.sees("Makeup_MainThumb_*"));
    player.look("UK_Makeup-hidden-bar");
    choose("hide.png");
    EXPECT_EQ(player.inSight("Makeup_MainThumb_*").size(), 3);

    player.pressHomeAndAnswer("No");
    player.tap("Setting_Next.png");
    player.waitForScene(SceneId::DressupView, 8s);
}

TEST_F(Makeup, ZolaPlaysOnWithAShelfThatFailedHalfWay) {
    game.breakAsset("Russian_MThumb_2_2.png");
    arrive(kZola, [] { look(Look::Makeup9) = 3; });
    open(2);
    // Item 2 cannot be loaded and the third is absent as well, so the shelf ends at the failure.
    EXPECT_THAT(thumbnails(), ElementsAre("Russian_MThumb_2_1.png"));
    open(kNecklaces);
    choose("LS_BP_Next.png");
    EXPECT_THAT(thumbnails(), IsEmpty());
}

}  // namespace
}  // namespace mq::test
