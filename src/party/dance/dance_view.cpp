/*
 * Runs the dance from entry to exit as a chain of timed steps. EntryEffect reveals the girl behind
 * a swirl, Step1 opens the view to touches, and picks then change her dance and fill the progress
 * bar. The pick that finds the bar nearly full shuts touches off and leads through ExitEffect to
 * Step2, which returns to the party. The wall sprite doubles as a lock: while it runs a wait,
 * touches are swallowed.
 */
#include "party/dance/dance_view.h"

#include "party/dance/dance_stage.h"
#include "party/party_view.h"
#include "platform/render/clip.h"
#include "shell/overlays/home_button.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr PerGirl<const char*> kDancers{"African_Dance_Girl", "China_Dance_Girl", "Indian_Dance_Girl",
                                        "Rasian_Dance_Girl", "UK_Dance_Girl"};
constexpr int kTrack = 1;
constexpr const char* kSwirlFrame = "Marmaid_convert_%d.png";
// Twenty picks fill the bar from 0 to 100.
constexpr float kPercentPerPick = 5;

}  // namespace

Dance_view::Dance_view() {
    hidePromotion();
    play_BG_Music(Music::Dance);
    useWideLayout(120);
    particles_ = addAt<ParticleSetup>(50);
    home_ = createSprite(this, "Setting_Level.png", {70 - sideOffset(), kCanvas.height - 70}, 10);
    wall_ = createSprite(this, "Dance_Bg_wall.png", kCentre);
    wall_->run(wait(1));
    createSprite(this, "Dance_BG.png", kCentre);
    addDanceStage(this);
    addGirl();

    moves_ = addAt<MoveColumn>(20, sideOffset());
    createSprite(this, "PSProgressBack.png", {512, 736}, 2);
    progress_ = addAt<ProgressBar>(5, "PSProgressFill.png", Point{509, 738}, Point{0, 1}, Point{1, 0});
    swirl_ = createSprite(this, getFormatedString(kSwirlFrame, 1), {457.09, 304.13}, 15);
    swirl_->setScale(0);

    scheduleOnce(&Dance_view::EntryEffect, 2);
    listenForKeys();
}

void Dance_view::addGirl() {
    auto* clip = addAt<Clip>(20);
    // The girl is visible only within this stencil, so running its progress to 100 or back to 0
    // reveals or hides her.
    mask_ = clip->makeStencil<ProgressBar>("DV_Stencil.png", Point{497.03, 420}, Point{1, 0}, Point{0, 1});
    girl_ = clip->add<Skeleton>(chosen(kDancers), Point{478, 131.42});
    girl_->setScale(0.45f);
    girl_->setAnimation(kTrack, "Idle_EB", true);
}

// Shows the swirl for the length of its frames, shrinks it to nothing, pauses and then calls the
// next step. The result counts the frames but not the pause, so callers add their own margin when
// they time the mask.
float Dance_view::swirl(const std::vector<std::string>& frames, float secondsPerFrame, float pause,
                        void (Dance_view::*then)()) {
    const float seconds = secondsPerFrame * std::ssize(frames);
    swirl_->run(
        sequence(scaleTo(0, 1),
                 together(animate(frames, secondsPerFrame), SoundAction::create("DANCE PARTICLE.mp3", seconds, 0)),
                 scaleTo(0, 0), wait(pause), call(std::bind_front(then, this))));
    return seconds;
}

void Dance_view::EntryEffect() {
    audio::playEffect("Dress me up for the dance.mp3");
    const float seconds = swirl(numbered(kSwirlFrame, 1, 59, 2), 0.1f, 0.3f, &Dance_view::Step1);
    // Step1 starts 0.3 seconds after the frames end and the mask needs 1.1, so she begins to dance
    // 0.8 seconds before she is fully revealed.
    mask_->run(progressTo(seconds + 1.1f, 100));
}

void Dance_view::Step1() {
    EnableTouch();
    girl_->setAnimation(kTrack, "D1", true);
}

bool Dance_view::onTouchesBegan(const Touch& touch) {
    // The waits last 1 second after building, 2 after a page arrow and 1 after a pick. Touches
    // during them count as handled but do nothing.
    if (wall_->runsAction()) return true;
    if (pressLatched(touch, home_)) {
        pressedHome();
        return true;
    }
    if (moves_->pressArrow(touch)) wall_->run(wait(2));
    for (int move = 0; move < MoveColumn::kMoves; ++move) {
        if (moves_->offers(move, touch)) pick(move);
    }
    return true;
}

void Dance_view::pressedHome() {
    TapButtonSound();
    home_->run(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1), call([this] {
                            home_->setOpacity(kReadyOpacity);
                            openExitPopup(this, 1000);
                        })));
}

void Dance_view::pick(int move) {
    Sprite* thumbnail = moves_->thumbnail(move);
    TapSound();
    BouncingJelly(thumbnail);
    // Longer than the half second of filling below, so the next pick adds its 5 percent to a
    // settled value and not to one on the way.
    wall_->run(wait(1));
    Star_Particle(this, 0.1f, thumbnail->position(), progress_->position(), thumbnail, 20);

    progress_->run(progressTo(0.5f, progress_->percent() + kPercentPerPick));
    // A bar at exactly 95 does not pass, while one at 100 does. Touches stop at once, but she
    // dances the chosen move until ExitEffect takes over a second later.
    if (progress_->percent() > 100 - kPercentPerPick) {
        particles_->ResetParticle(true, {}, 0.2f);
        DisableTouch();
        scheduleOnce(&Dance_view::ExitEffect, 1);
    }
    moves_->markDanced(move);
    // Moves count from 0 and animations from 1: move 0 plays D1, the dance that Step1 starts with.
    girl_->setAnimation(kTrack, getFormatedString("D%d", move + 1), true);
}

void Dance_view::ExitEffect() {
    girl_->setAnimation(kTrack, "Idle_EB", true);
    audio::playEffect("Now let me wear my .mp3");
    const float seconds = swirl(numbered(kSwirlFrame, 59, 1, -2), 0.07f, 1, &Dance_view::Step2);
    // Ends 0.1 seconds before Step2 begins, so she is hidden by the time the view shrinks.
    mask_->run(progressTo(seconds + 0.9f, 0));
}

void Dance_view::Step2() {
    run(sequence(wait(0.5f), scaleTo(0.7f, 0), call([this] {
                     // Has to come before removeSelf, while the view still has its parent. Under
                     // any other kind of parent the view just goes away.
                     if (auto* party = dynamic_cast<PartyView*>(parent())) party->BackFromDanceView();
                 }),
                 removeSelf()));
}

}  // namespace mq::party
