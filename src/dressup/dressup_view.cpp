/*
 * Builds the dressing scene and passes each touch down a fixed order: home and parked buttons, bar
 * arrows, category icons, items, then the shelf's arrows. A tapped item changes the shelf's marks,
 * the girl and the look array together, and the glitter is updated last from what the array then
 * holds. Each such tap also sets its category's flag in visited_, and once all are set the end of
 * a touch starts the closing celebration.
 */
#include "dressup/dressup_view.h"

#include <algorithm>
#include <exception>

#include "platform/stage/stage.h"
#include "shell/overlays/particle_setup.h"
#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

constexpr int kButtonZ = 3;
constexpr int kStarZ = 10;
constexpr int kParticleZ = 100;

}  // namespace

DressupView::DressupView() {
    addAt<ParticleSetup>(kParticleZ);
    play_BG_Music(Music::Makeup);
    Sprite* background = createSprite(this, "Dressup_Bg_Ipad.jpg", kCentre);
    addHomeButton({250 - 3 * state.I5_Width, kCanvas.height - 60}, kButtonZ);
    next_ = createSprite(this, "UI_Next.png", kParked, kButtonZ);
    previous_ = createSprite(this, "UI_Previous.png", kParked, kButtonZ);
    camera_ = createSprite(this, "CameraButton.png", kParked, kButtonZ);

    bar_ = add<CategoryBar>();
    // The shelf must exist before createCharacter, which marks the worn items on it.
    shelf_ = add<ItemShelf>(chosenGirl());
    createCharacter();
    setBgGlitter(background);
    setMainPanelGlitter(*bar_);
    setSubPanelGlitter(*shelf_);
    glitter_.setDressGlitter(*girl_);
    glitter_.setGlitterOnCharacterAccesories(*girl_);

    state.forgetRampDresses();
    useWideLayout();
    addStoryPanel();
    StartView();
}

// Touch comes on long after the fall-back, so no tap meets a half-built girl.
void DressupView::createCharacter() {
    girl_ = add<DressedGirl>(chosenGirl());
    try {
        girl_->createCharacter(*shelf_);
    } catch (const std::exception&) {
        // The exception is caught and the constructor runs on to its end; the scene changes only
        // 0.1 later.
        after(0.1f, [] { openScene(SceneId::LevelScreen); });
    }
}

void DressupView::StartView() {
    // The last icon of the bar comes to rest at 0.5 + 2.7 + 0.5 = 3.7, just before the 4 given
    // here.
    TouchMethod(4);
    bar_->scheduleOnce(&CategoryBar::MainPanelEntry, 0.5f);
    shelf_->scheduleOnce(&ItemShelf::SubPanelEntry, 3);
}

// Touches -----------------------------------------------------------------------------------------------------------

bool DressupView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch) || pressParkedButton(touch)) return false;
    // A press on a bar arrow, or a page still changing, skips icons and items, so no icon is
    // chosen while the page turns. A press on an icon ends the handling here.
    if (!bar_->pressArrow(touch) && !bar_->changingPage()) {
        if (pressCategory(touch) || !pressItems(touch)) return false;
    }
    if (!shelf_->pressLowerArrow(touch) && shelf_->pressUpperArrow(touch)) TouchMethod(0.2f);
    return true;
}

void DressupView::onTouchesEnded(const Touch&) {
    // complete_ lets this happen once. Items she arrived with do not count until their category
    // has been tapped.
    if (!complete_ && std::ranges::all_of(visited_, std::identity())) celebrate();
}

bool DressupView::pressParkedButton(const Touch& touch) {
    for (Sprite* button : {next_, previous_, camera_}) {
        if (!touch.hits(button)) continue;
        // Next and previous end the scene's own pending actions; the camera leaves them running.
        if (button != camera_) stopActions();
        audio::stopAllEffects();
        Tap_Sound();
        BouncingJelly(button);
        if (button == camera_) {
            audio::playEffect("camera click.mp3");
            TouchMethod(0.3f);
        }
        return true;
    }
    return false;
}

bool DressupView::pressCategory(const Touch& touch) {
    const std::optional<Category> category = bar_->pressIcon(touch);
    if (category) OpenSubPanel(*category);
    return category.has_value();
}

bool DressupView::pressItems(const Touch& touch) {
    const Category category = shelf_->category();
    for (int item = 1; item <= ItemShelf::kTappableItems; ++item) {
        if (!shelf_->offers(item, touch)) continue;
        // Has to be read before unmarkAll, after which a worn item could not be told from a new
        // one. The early return leaves the marks as they were, so worn hair and footwear stay
        // marked.
        const bool worn = shelf_->isMarked(item);
        if (worn && !kCategoryRows[category].removable) return false;
        shelf_->unmarkAll();
        visit(category);
        worn ? takeOff(category) : putOn(category, item);
        updateGlitter(category);
    }
    // Also reached when no item was hit, so that the touch can still go to the shelf's arrows.
    return true;
}

void DressupView::OpenSubPanel(Category category) {
    shelf_->open(category);
    PlayDressupVocal(category);
}

void DressupView::PlayDressupVocal(int /*category*/) {
    Node* root = stage().runningScene();
    if (!root) return;
    // Drops an earlier wait, so quick changes of category leave a single wait of 3 running.
    root->stopActions();
    root->run(wait(3));
    audio::stopEffect(state.TagVocal);
}

// Dressing ----------------------------------------------------------------------------------------------------------

void DressupView::visit(Category category) {
    Appreciation();
    audio::playEffect("sub panel tap.mp3");
    // Taking an item off counts as well, because visit runs before either change.
    visited_[category] = true;
    Appreciation_Dressup_Makup();
}

void DressupView::putOn(Category category, int item) {
    shelf_->mark(category, item);
    BouncingJelly(shelf_->thumbnail(category, item));
    // Must come before the look array is written, or the two would always be equal. The mark is
    // set by then, since pressItems has cleared them all; only the new picture, star and particles
    // are left out.
    if (category == Hair && item == wornItem(Hair)) return;
    girl_->putOn(category, item);
    wornItem(category) = item;
    const Point start = kCategoryRows[category].star;
    Star_Particle(this, 0.1f, start, bar_->icon(category)->position(), bar_->tick(category), kStarZ);
    addParticle(this, start);
}

void DressupView::takeOff(Category category) {
    wornItem(category) = kNoItem;
    girl_->takeOff(category);
}

// Needs the look array already changed: after a dress is taken off, kNoItem is passed on. Hair has
// no glitter to update.
void DressupView::updateGlitter(Category category) {
    if (category == Dress) {
        glitter_.UpdateDressGlitter(wornItem(Dress));
    } else if (category != Hair) {
        glitter_.UpdateCharacterGlitter();
    }
}

void DressupView::celebrate() {
    complete_ = true;
    closeLevelAfter(2.7f);
    TapContinueousEffect(next_);
    addParticle(this, {512, 100}, "ViewCmplt_StarParticle.plist");
    audio::playEffect("PhaseCompleted.mp3");
    audio::stopEffect(state.TagVocal);
    // The voice's number is kept in the shared state so that the next voice can stop this one.
    state.TagVocal = audio::playEffect("Wow!! You are looking stunning. Well done.mp3");
}

}  // namespace mq::dressup
