/*
 * Lets the player choose clothes, walls and curtains from panels and puts them on the girl or the
 * set. One panel lists the categories; a touch there opens the category's own panel, where a touch
 * on an item goes through pick to the set or to wear. open_ remembers which panel is out, so that
 * opening another sends it away first. The marks on the panels have to match what the girl wears,
 * which wear sees to when she changes into or out of a long dress.
 */
#include "story/photos/restyle.h"

#include "shell/toolkit/toolkit.h"

namespace mq::story {
namespace {

const RestylePanelLayout kCategories{.image = "PSPanelThumbBTN.png",
                                     .items = Restyle::kCategoryCount,
                                     .x = 958,
                                     .rows = {599, 473, 347, 221},
                                     .firstIsChosen = false,
                                     .icon = "MainPanelThumb%d.png"};

// In the order of Category: panel i is built from row i and later looked up by its category.
const std::array<RestylePanelLayout, Restyle::kCategoryCount> kItems{{
    {.image = "PanelLongDress%d.png",
     .items = 5,
     .x = 820,
     .rows = {559, 302},
     .firstIsChosen = false,
     .icon = "PanelLongDress%d.png",
     .iconTakesTint = true,
     .entersFrom = 1500},
    {"PanelDressTop%d.png", 5, 818, {583, 423, 263}},
    {"PanelDressBottom%d.png", 5, 818, {590, 420, 250}},
    {"PanelSandleThumb%d.png", 15, 820, {607, 507, 407, 307, 207}},
    {"PanelWallThumb%d.png", 4, 820, {607, 487, 367, 247}},
    {"PanelCurtainThumb%d.png", 4, 820, {607, 487, 367, 247}},
}};

/// Where each kind of clothing bursts on, from the girl's feet.
constexpr std::array kWornAt{Point{0, 300}, Point{0, 400}, Point{0, 300}, Point{0, 50}};

}  // namespace

Restyle::Restyle(Layer& scene, StudioSet& set, HintAnimation& hint) : scene_(scene), set_(set), hint_(hint) {
    Create_MainPanel();
    categories_->MainPanel_IN();
    for (int i = 0; i < kCategoryCount; ++i)
        panels_[i] = scene.addAt<RestylePanel>(10, kItems[i], RestylePanel::Kind::Items);
}

void Restyle::Create_MainPanel() {
    categories_ = scene_.addAt<RestylePanel>(11, kCategories, RestylePanel::Kind::Categories);
    hint_.ShowTapHintHand({kCategories.x + RestylePanel::home().x, kCategories.rows.front()}, 90, 8);
}

// PhotoShootView calls this once, when a touch begins, so pressing down and letting go are both
// handled here.
void Restyle::touch(const Touch& touch) {
    if (categories_->pressDown(touch)) hint_.HideHint();
    categories_->pressUp(touch);
    if (const auto category = categories_->itemAt(touch)) open(static_cast<Category>(*category));

    // The touch is offered to all the item panels, not just to the one in open_.
    for (int i = 0; i < kCategoryCount; ++i) {
        RestylePanel& panel = *panels_[i];
        panel.pressDown(touch);
        panel.pressUp(touch);
        if (panel.pressClose(touch)) close(static_cast<Category>(i));
        if (const auto item = panel.itemAt(touch)) pick(static_cast<Category>(i), *item);
    }
}

void Restyle::open(Category category) {
    hint_.HideHint();
    PlayToolVocal(Voice::DressMeUp);
    TapSound();
    if (open_) panels_[*open_]->slideOut();
    open_ = category;
    categories_->choose(category);
    panels_[category]->slideIn();
}

void Restyle::close(Category category) {
    // This clears the record only; slideOut is not called from here.
    open_.reset();
    // The sandals stay marked until another category is opened.
    if (category != Sandals) categories_->clearChoice();
}

void Restyle::pick(Category category, int item) {
    Sprite* target = categories_->thumbnail(category);
    Star_Particle(&scene_, 0.1f, starOrigin(category), target->position(), target, 10);
    TapSound();
    panels_[category]->choose(item);
    // Items count from 0, but the walls, curtains and clothes are numbered from 1, hence the + 1
    // in each branch.
    if (category == Walls) {
        set_.changeWall(item + 1);
    } else if (category == Curtains) {
        set_.changeCurtain(item + 1);
    } else {
        wear(category, item + 1);
    }
}

void Restyle::wear(Category category, int number) {
    StudioGirl& girl = set_.girl();
    PlayParticleToolComplete(&set_, girl.position() + kWornAt[category]);
    // Read before the change, because the comparison below needs the old state.
    const bool woreLongDress = girl.wearsLongDress();
    switch (category) {
        case LongDresses: girl.wearLongDress(number); break;
        case Tops: girl.wearTop(number); break;
        case Bottoms: girl.wearBottom(number); break;
        default: girl.wearSandals(number); break;
    }

    // One top after another leaves this as it was, and the marks stay. If a top ends the long
    // dress, the value goes from true to false and the dress loses its mark.
    if (girl.wearsLongDress() == woreLongDress) return;
    if (woreLongDress) {
        panels_[LongDresses]->clearChoice();
    } else {
        panels_[Tops]->clearChoice();
        panels_[Bottoms]->clearChoice();
    }
}

// kWornAt has four entries, for the clothes alone, so walls and curtains must not reach the
// default.
Point Restyle::starOrigin(Category category) const {
    switch (category) {
        case LongDresses: return {520, 516};
        case Walls: return kCentre;
        case Curtains: return set_.curtainPosition();
        default: return set_.girl().position() + kWornAt[category];
    }
}

void Restyle::PlayToolVocal(Voice voice) {
    // One call in two stays silent and lets a line that is being spoken go on. Otherwise the
    // earlier line is stopped first, so that two of them don't overlap.
    if (random::below(2)) return;
    audio::stopEffect(toolVoice_);
    if (voice == Voice::DressMeUp) toolVoice_ = audio::playEffect("Dress me up glamorously.mp3");
    if (voice == Voice::Background) toolVoice_ = audio::playEffect("Put on some amazing background.mp3");
}

}  // namespace mq::story
