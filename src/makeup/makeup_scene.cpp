/*
 * Runs the makeup scene that the girls share, with each girl's table settling the differences. A
 * touch passes through the buttons, the page arrows, the categories and the items in that order,
 * and a chosen item goes to applyOnCharacter, which updates the game state, the shelf, the
 * portrait and the sparkles together. Taps that a girl's rules make wait share one lock, held as
 * an action on the background. Once every category has been used, the scene celebrates a single
 * time.
 */
#include "makeup/makeup_scene.h"

#include <algorithm>

#include "platform/stage/stage.h"
#include "shell/toolkit/toolkit.h"

namespace mq::makeup {
namespace {

constexpr int kPanelZ = 5;
constexpr int kStarZ = 10;
constexpr int kButtonZ = 100;
constexpr int kStoryZ = 300;

// How long an admitted tap keeps the other locking taps out.
constexpr float kBusySeconds = 2;
constexpr float kRequestSeconds = 2.04f;

// Her eyes follow a finger left of the shelf and above the bar.
constexpr float kShelfEdge = 859.43f;
constexpr float kBarEdge = 209.29f;

}  // namespace

MakeupScene::MakeupScene(const GirlTable& girl) : rules_(girl.rules), sparkles_(girl.sparkles) {
    useWideLayout();
    background_ = createSprite(this, "Makeup_background.jpg", kCentre);
    createButtons();
    portrait_ = addAt<Portrait>(1, girl);
    shelf_ = addAt<ItemShelf>(kPanelZ, girl, sideOffset());
    bar_ = addAt<CategoryBar>(kPanelZ);
    // Needs the bar, shelf, portrait and background, so it follows their creation.
    sparkles_.createGlitter(*bar_, *shelf_, *portrait_, *background_);
    addStoryPanel(kStoryZ, kNoTag)->Show_Text();
    play_BG_Music(Music::Makeup);
}

void MakeupScene::createButtons() {
    const float left = 60 - sideOffset();
    addHomeButton({left, kCanvas.height - 60}, 1);
    next_ = createSprite(this, "Setting_Next.png", {left, kCanvas.height - 160}, kButtonZ);
    camera_ = createSprite(this, "CameraButton.png", kParked, kButtonZ);
    previous_ = createSprite(this, "UI_Previous.png", kParked, kButtonZ);
    hide_ = createSprite(this, "hide.png", {67.78, 296.18}, kButtonZ);
}

void MakeupScene::Start_Vocal() {
    // Playing in a loop without a wait starts all the requests together.
    for (int i = 0; i < rules_.requests; ++i) audio::playEffect("Give me a dazzling makeup.mp3");
    stage().runningScene()->run(wait(kRequestSeconds));  // Keeps praise and reminders from talking over her.
    shelf_->slideIn();
    bar_->slideIn();
    TouchMethod(2.5f);
}

void MakeupScene::UINevigate(int destination) {
    if (destination == 1) openScene(SceneId::LevelScreen, 1);
}

// Touches -----------------------------------------------------------------------------------------------------------

bool MakeupScene::onTouchesBegan(const Touch& touch) {
    // A press on home or hide skips the other buttons but still goes on to the arrows, categories
    // and items. Any other button ends the touch here.
    if (!pressHome(touch) && !pressHide(touch) && pressButton(touch)) return false;
    if (bar_->pressArrow(touch) || pressPageArrow(touch)) return false;
    pressCategory(touch);
    pressItem(touch);
    return true;
}

bool MakeupScene::pressHide(const Touch& touch) {
    if (!touch.hits(hide_)) return false;
    TapButtonSound();
    BouncingJelly(hide_);
    TouchMethod(1.2f);
    const bool hidden = bar_->toggleHidden(1);
    // The arrow turns over when the bar's one-second move ends. The direction is captured now, so
    // it belongs to this press.
    hide_->after(1, [this, hidden] { hide_->setFlippedY(hidden); });
    return true;
}

bool MakeupScene::pressButton(const Touch& touch) {
    const std::array buttons{next_, previous_, camera_};
    const auto pressed = std::ranges::find_if(buttons, [&](Sprite* button) { return touch.hits(button); });
    if (pressed == buttons.end()) return false;
    // Comes before the tap sound, which would otherwise be cut off too.
    audio::stopAllEffects();
    TapButtonSound();
    BouncingJelly(*pressed);
    if (*pressed == camera_) {
        audio::playEffect("camera click.mp3");
        TouchMethod(0.3f);
        // The camera leaves the scene in place, so it returns before touch and the back key are
        // switched off.
        return true;
    }
    disableTouchForGood();
    DisableKeyBack();
    if (*pressed == next_) {
        // The destination is stored at once, while the change of scene waits 0.3 seconds.
        state.WhichSubLevel = Destination::DressUp;
        after(0.3f, [] { leaveThroughLoading(Destination::DressUp); });
    }
    return true;
}

bool MakeupScene::pressPageArrow(const Touch& touch) {
    // The hit is tested before admit, because admit takes the lock as soon as it agrees; a touch
    // elsewhere must not use it up.
    if (shelf_->offersTurn(ItemShelf::Forward, touch) && admit(rules_.nextPageLocks)) {
        TapButtonSound();
        shelf_->turnPage(ItemShelf::Forward);
        return true;
    }
    if (shelf_->offersTurn(ItemShelf::Back, touch) && admit(true)) {
        rules_.previousPageSound();
        shelf_->turnPage(ItemShelf::Back);
        return true;
    }
    return false;
}

void MakeupScene::pressCategory(const Touch& touch) {
    for (const Category category : kCategories) {
        // As with the arrows, the lock is asked for only after a hit on an icon that is not
        // current.
        if (!bar_->offers(category, touch) || !admit(rules_.categoryLocks)) continue;
        TapSound();
        BouncingJelly(bar_->icon(category));
        African_Makeup::panelVocal(category);
        bar_->mark(category);
        // Bar and shelf change together, so that the tinted icon is the open category.
        shelf_->open(category);
    }
}

void MakeupScene::pressItem(const Touch& touch) {
    const int item = shelf_->itemAt(touch);
    if (item == kNoItem || !admit(rules_.itemLocks)) return;
    TapSound();
    const Category category = shelf_->category();
    // An item that must always be worn cannot be tapped off. The tap has still made its sound and,
    // where items lock, taken the lock.
    if (rowOf(category).choice == Choice::Replace && shelf_->isMarked(item)) return;
    BouncingJelly(shelf_->thumbnail(category, item));
    applyOnCharacter(category, item);
}

bool MakeupScene::admit(bool locks) {
    // A tap that does not lock passes even while the lock is held, and does not extend it.
    if (!locks) return true;
    // Any action running on the background counts as busy, so giving it another one would hold up
    // locking taps.
    if (background_->runsAction()) return false;
    background_->run(wait(kBusySeconds));
    return true;
}

void MakeupScene::DoEyeRotation(const Touch& touch) {
    const Point finger = touch.in(*this);
    // The edges are tested in the scene's coordinates, but the portrait gets the touch in world
    // coordinates.
    if (finger.x < kShelfEdge && finger.y > kBarEdge) portrait_->lookAt(touch.world);
}

// The makeover ------------------------------------------------------------------------------------------------------

void MakeupScene::applyOnCharacter(Category category, int item) {
    used_[category] = true;
    TouchMethod(0.5f);
    Appreciation_Dressup_Makup();

    const CategoryRow& row = rowOf(category);
    // Read before the state is overwritten below. With earrings 2 worn, a tap on 2 removes them
    // and stores 0, while a tap on 3 stores 3.
    const bool removes = row.choice == Choice::Toggle && item == wornItem(category);
    const int worn = removes ? kNoItem : item;
    state.MaintainDressupMakeup[row.slot] = worn;
    shelf_->mark(category, worn);
    // Either way the portrait gives the point where the star starts its flight to the category's
    // tick.
    const Point starStart = removes ? portrait_->takeOff(category) : portrait_->putOn(category, item);
    // After a removal there is no item for the sparkles to follow.
    if (!removes) sparkles_.follow(category, item);

    Star_Particle(this, 0.7f, starStart, row.icon, bar_->tick(category), kStarZ);
    CheckViewComplete();
}

void MakeupScene::CheckViewComplete() {
    // Taking an item off counts as use too. The flag keeps later taps from repeating the
    // celebration.
    if (complete_ || !std::ranges::all_of(used_.values, std::identity())) return;
    complete_ = true;
    AddParticle(this, "ViewCmplt_StarParticle.plist", {530, 100}, false, true, kButtonZ);
    audio::playEffect("PARTICLE.mp3");
    audio::playEffect("Wow!! You are looking so gorgeous.mp3");
    after(0.3f, [this] { ScaleInOutEffect(next_); });
}

}  // namespace mq::makeup
