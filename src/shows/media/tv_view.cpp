/*
 * Plays a timed news scene: the ticker runs, the voice asks and answers, the picture shrinks to
 * make room for the desk, and pages drop onto two piles. The second ticker text leads by callback
 * to showStudio, and that to startThrows, while the voice and the Done button keep their own
 * timers. The poses and the photo on the thrown pages come from the shared state.
 */
#include "shows/media/tv_view.h"

#include "shell/toolkit/toolkit.h"
#include "shows/media/pages.h"
#include "shows/media/rate_us_view.h"
#include "shows/ramp/final_ream_walk.h"

namespace mq::shows {
namespace {

constexpr float kSideOffset = 120;
constexpr float kDoneSeconds = 24.7f;
constexpr int kThrowCount = 6;

constexpr const char* kQuestion = "Who is going to be the _Marquelle Of The Year__ _01.mp3";
constexpr const char* kSuspense = "Who is going to be the _Marquelle Of The Year__ _045.mp3";

constexpr const char* kLargeCone = "TV_View_SPeaker_Aniamion_2.png";
constexpr const char* kSmallCone = "TV_View_SPeaker_Aniamion_1.png";
// Entry i belongs to cones[i] of each Loudspeaker, so both lists must keep the same order.
constexpr std::array kCones{kLargeCone, kLargeCone, kSmallCone, kSmallCone};

struct Loudspeaker {
    std::array<Point, kCones.size()> cones;
    Point box;
};

constexpr Loudspeaker kLoudspeakers[] = {
    {{{{153.59f, 262.2f}, {155.59f, 202.3f}, {156.59f, 144.39f}, {156.59f, 99.47f}}}, {165.57f, 178.34f}},
    {{{{820.49f, 262.2f}, {822.49f, 202.3f}, {823.49f, 143.4f}, {823.49f, 99.47f}}}, {832.47f, 178.34f}},
};

/// Where the copies of a page land, and the scales by which they pop up.
struct Pile {
    Point centre;
    float peakScale;
    float scale;
};

constexpr Pile kMagazinePile{{199.52f, 268.19f}, 0.5f, 0.35f};
constexpr Pile kNewspaperPile{{770.58f, 249.22f}, 0.6f, 0.4f};
constexpr NewspaperPage::Places kOnThrownSheet{.pose{585.88f, 307.13f}, .photo{252.43f, 239.24f}};

// Gives exactly plus or minus the amount and nothing in between: a magazine lands at x 179.52 or
// 219.52.
float eitherWay(float amount) { return random::below(2) == 0 ? amount : -amount; }

Sprite* throwOnto(const Pile& pile, Node* parent, const std::string& image) {
    Sprite* sheet = createSprite(parent, image, pile.centre + Point{eitherWay(20), 0}, 10);
    sheet->setRotation(eitherWay(20));
    sheet->setScale(0);
    // The sheet grows past its final size and then settles: a magazine reaches 0.5 after 0.2
    // seconds and rests at 0.35 after 0.4.
    sheet->run(
        sequence(eased(Ease::BackOut, scaleTo(0.2f, pile.peakScale)), eased(Ease::BackIn, scaleTo(0.2f, pile.scale))));
    return sheet;
}

// The action lasts as long as its clip, so that in a sequence the next clip waits for this one to
// end.
Action say(const std::string& clip) { return SoundAction::create(clip, demoClass::GetSoundDuration(clip), 0); }

}  // namespace

TV_View::TV_View() {
    useWideLayout(kSideOffset);
    play_BG_Music(Music::News);
    screen_ = add<Layer>();
    // Anchored at the middle of the top edge, so that the shrink in showStudio keeps the top in
    // place and frees the space below.
    screen_->setAnchor({0.5f, 1});
    addHomeButton({60 - sideOffset(), 708}, 20);

    addPicture();
    addTicker();
    frame_ = createSprite(screen_, "TV_View_bg.png", kCentre);
    frame_->run(wait(1));
    addLoudspeakers();
    addDesk();

    done_ = createSprite(this, "Setting_Done.png", {964 + 3 * state.I5_Width, 678});
    done_->setScale(0);
    after(kDoneSeconds, [this] { ScaleInOutEffect(done_); });
    scheduleOnce(&TV_View::Start_Vocal, 1);
    EnableTouch();
}

void TV_View::addPicture() {
    state.Tv_view = true;
    auto* walk = screen_->add<Final_Ream_Walk>();
    walk->setScale(0.5f);
    walk->setPosition({0, 167.36f});
}

void TV_View::addTicker() {
    createSprite(screen_, "Img_TV_View_Panel.png", {473.07f, 463.85f})->setScaleX(-1);
    createSprite(screen_, "Img_Text_btrking.png", {1285.05f, 449.89f})
        ->run(sequence(wait(0.5f), moveTo(8, {485.05f, 439.89f})));
    // This text drives the scene: it arrives after 1.3 + 6 seconds and calls showStudio, whose
    // wait and shrink take 3 more, so the throws begin at about 10.3 seconds.
    createSprite(screen_, "Img_Marquelle_Text.png", {1317.99f, 479.83f})
        ->run(sequence(wait(1.3f), moveTo(6, {517.99f, 479.83f}), call([this] { showStudio(); })));
    createSprite(screen_, "Img_Small_Part_Penal.png", {221.48f, 478.83f});
    createSprite(screen_, "Img_Text_live.png", {211.5f, 480.82f});
}

void TV_View::addLoudspeakers() {
    for (const Loudspeaker& speaker : kLoudspeakers) {
        for (std::size_t i = 0; i < kCones.size(); ++i) {
            createSprite(screen_, kCones[i], speaker.cones[i])->run(pulse(1.1f, 1, 0.5f));
        }
        createSprite(screen_, "TV_View_speaker.png", speaker.box);
    }
}

void TV_View::addDesk() {
    desk_ = add<Layer>();
    desk_->setPosition({0, -1000});
    createSprite(desk_, "TV_View_Wood.png", {501.08f, 147.36f});
    createSprite(desk_, "TV_View_Line_01.png", {493.13f, 419.94f});
    createSprite(desk_, "TV_View_Line_02.png", {464.08f, 168.36f});
}

void TV_View::Start_Vocal() {
    audio::playEffect(kQuestion);
    run(sequence(wait(demoClass::GetSoundDuration(kQuestion)), say(kSuspense),
                 say(getFormatedString("Miss %s is the Marquelle Of The Year.mp3", chosen(kGirls).name))));
}

void TV_View::showStudio() {
    desk_->run(moveTo(3, {0, 0}));
    screen_->run(sequence(wait(2), scaleTo(1, 0.8f), call([this] { startThrows(); })));
}

void TV_View::startThrows() {
    // Each round waits before it throws, so the six copies come one to six seconds after this
    // call.
    run(repeat(kThrowCount, sequence(wait(1), call([this] { News_Peper_create(); }))));
    run(repeat(kThrowCount, sequence(wait(1), call([this] { Magazine_Create(); }))));
}

void TV_View::Magazine_Create() {
    // The holder's own image only gives it a size.
    Sprite* holder = throwOnto(kMagazinePile, this, MagazineCover::backgroundImage(1));
    holder->setOpacity(0);
    const Point middle = holder->middle();
    // The background is drawn from 1 to 5 for each copy, while the pose stays the same. The cover
    // object is dropped at once; its sprites remain on the holder.
    MagazineCover(holder, {.background = middle, .girl = middle - Point{0, 100}, .title = middle},
                  1 + random::below(kChoiceCount), state.choise_Ch_Pos_Magazine);
}

void TV_View::News_Peper_create() {
    NewspaperPage(throwOnto(kNewspaperPile, this, NewspaperPage::kImage), kOnThrownSheet,
                  state.Choise_Photo_Shoot_view_pos, state.Choise_Pos_News_Peper_Pos);
}

bool TV_View::onTouchesBegan(const Touch& touch) {
    if (frame_->runsAction() || pressHome(touch)) return true;
    if (touch.hits(done_)) pressDone();
    return true;
}

void TV_View::pressDone() {
    state.IsRateUs = true;
    TapButtonSound();
    BouncingJelly(done_);
    DisableTouch();
    audio::stopAllEffects();
    // Ends the voice sequence and the throws still to come, which run on this scene. The next view
    // is scheduled only afterwards, so this stop cannot cancel it.
    stopActions();
    after(0.5f, [this] { addAt<rate_us_View>(100); });
}

}  // namespace mq::shows
