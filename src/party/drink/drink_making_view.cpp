/*
 * Leads the player through three phases: choosing a glass, filling it with juice and decorating
 * it. The stock open in panel_ decides what a tapped item means, and pouring() reads it too.
 * Reaching a phase's goal lights Done; pressing it counts up donePresses_ and either starts the
 * next step after a pause or hands back to the party. background_ is shared with the juice machine
 * and the editor as a busy mark.
 */
#include "party/drink/drink_making_view.h"

#include "party/party_view.h"
#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

constexpr int kStarZ = 1001;
constexpr float kEntrySeconds = 2.5f;
constexpr float kBetweenPhases = 2.5f;
/// Without this wait the first fruit would be off the screen before the star has brought its tick.
constexpr float kWaitForTick = 1;

}  // namespace

DrinkMakingView::DrinkMakingView() {
    particles_ = addAt<ParticleSetup>(1000);
    hint_ = addAt<HintAnimation>(100);
    useWideLayout();
    background_ = createSprite(this, "DMV_Background.jpg", kCentre);
    machine_ = add<JuiceMachine>(background_, [this] { glassIsFull(); });
    // Hidden until Step2, since the first phase shows the big glass instead.
    machine_->setScale(0);
    bigGlass_ = add<BigGlass>();
    categories_ = add<CategoryPanel>(sideOffset());
    panel_ = add<SidePanel>(sideOffset());
    editor_ = addAt<StickerEditor>(22, sideOffset(), background_);
    done_ = createSprite(this, "Setting_Done.png", {sideOffset() + 792, 690});
    done_->setOpacity(kDisabledOpacity);
    addHomeButton({270 - sideOffset(), kCanvas.height - 70}, 10);

    ShowSubGlassPanel();
    panel_->slideInWithGlasses();
    scheduleOnce(&DrinkMakingView::ShowHint, 2);
}

void DrinkMakingView::PanelEntry(Stock stock) {
    TouchMethod(kEntrySeconds);
    panel_->open(stock);
}

// Judges by the state when it runs, not when it was scheduled; with a full glass or a decoration
// stock neither line applies.
void DrinkMakingView::ShowHint() {
    if (panel_->stock() == Stock::Glasses) hint_->ShowTapHintHand({sideOffset() + 900, 607}, 90, 1);
    if (pouring() && !machine_->full()) hint_->OneWayHintAnimation(0, 533, 540, 568, 465, 1000, 1);
}

// Touches -----------------------------------------------------------------------------------------------------------

bool DrinkMakingView::onTouchesBegan(const Touch& touch) {
    if (pressHome(touch)) {
        // The popup takes the end of a pull that is on when it comes up, which would then pour on.
        scheduleOnce("let go when the popup comes", kExitPopupDelay, [this] {
            if (machine_->held()) releaseSwitch();
        });
        return true;
    }
    // Grabbing the switch doesn't end the handling: the same touch still goes on to Done, the
    // categories and the panel.
    if (pouring() && machine_->grab(touch)) hint_->HideHint();
    if (pressLatched(touch, done_)) {
        pressDone();
    } else if (const auto kind = categories_->press(touch)) {
        chooseCategory(*kind);
    } else if (const auto item = panel_->itemAt(touch)) {
        choose(*item);
    } else {
        // The wait marks the background busy, so that another arrow press is refused while it
        // runs; flowing juice holds up the arrows in the same way.
        if (!background_->runsAction() && panel_->pressArrow(touch)) {
            background_->run(wait(2));
            hint_->HideHint();
        }
        return editor_->press(touch);
    }
    return true;
}

void DrinkMakingView::onTouchesMoved(const Touch& touch) {
    if (machine_->pull(touch)) hint_->HideHint();
    editor_->drag(touch);
}

void DrinkMakingView::onTouchesEnded(const Touch&) {
    // While the fruit stock is open any lifted finger closes the switch, even one that never held
    // it, so letGo has to work with nothing held.
    if (pouring()) releaseSwitch();
    editor_->drop();
}

void DrinkMakingView::releaseSwitch() {
    ShowHint();
    machine_->letGo();
}

void DrinkMakingView::choose(int item) {
    Appreciation_Dressup_Makup();
    hint_->HideHint();
    switch (panel_->stock()) {
        case Stock::Glasses: return chooseGlass(item);
        case Stock::Fruit: return chooseFruit(item);
        default: return chooseDecoration(item);
    }
}

// Done --------------------------------------------------------------------------------------------------------------

void DrinkMakingView::lightDone(float smallest) {
    done_->setOpacity(kReadyOpacity);
    // Done can be lit by several choices in a row; the check keeps a second pulse from starting on
    // top of the first.
    if (!done_->runsAction()) done_->run(pulse(smallest, 1, 0.2f));
}

void DrinkMakingView::pressDone() {
    panel_->rewind();
    hint_->HideHint();
    done_->stopActions();
    // The pulse may have been stopped part-way, so the scale is put back before the bounce.
    done_->setScale(1);
    done_->setOpacity(kDisabledOpacity);
    BouncingJelly(done_);
    TapButtonSound();

    // Press 1 confirms the glass and leads to Step2, press 2 leads to Step3, and press 3 goes
    // straight to handBack.
    if (++donePresses_ == 3) return handBack();
    if (donePresses_ == 1) confirmGlass();
    // The count is read when the pause ends, so touches have to stay off for just as long: another
    // press in between would change which step runs.
    after(kBetweenPhases, [this] { donePresses_ == 1 ? Step2() : Step3(); });
    TouchMethod(kBetweenPhases);
}

Sprite* DrinkMakingView::addTick(Sprite* item) {
    return createSprite(item, "Img_Right_Mark.png", item->middle() - Point{30, 15});
}

// The glass ---------------------------------------------------------------------------------------------------------

void DrinkMakingView::chooseGlass(int glass) {
    glass_ = glass;
    panel_->singleOut(glass);
    panel_->item(glass)->run(sequence(wait(0.3f), pulse(0.95f, 1, 0.2f)));
    lightDone(0.9f);
    audio::playEffect("glass put.mp3");
    machine_->setGlass(glass);
    bigGlass_->setGlass(glass);
    particles_->ResetParticle(false, bigGlass_->glassPosition(), 0.1f);
}

void DrinkMakingView::confirmGlass() {
    Sprite* item = panel_->item(glass_);
    Sprite* tick = addTick(item);
    tick->setScale(0);
    // The tick is up after 2.1 seconds, inside the 2.5 that pass before Step2 opens another stock.
    tick->run(sequence(wait(2), scaleTo(0.1f, 1)));
    Star_Particle(this, 0.1f, {506, 407}, item->position(), this, kStarZ);
}

// The juice ---------------------------------------------------------------------------------------------------------

void DrinkMakingView::Step2() {
    hint_->HideHint();
    bigGlass_->putAway();
    machine_->setScale(1);
    // Opening the fruit stock is also what makes pouring() true, and with it the switch usable.
    ShowSubJuiceColor();
    panel_->slideFruitIn();
    scheduleOnce(&DrinkMakingView::ShowHint, 1);
}

void DrinkMakingView::chooseFruit(int fruit) {
    TouchMethod(1);
    TapSound();
    ShowHint();
    panel_->singleOut(fruit);
    panel_->item(fruit)->run(pulse(0.95f, 1, 0.3f));
    // This empties the glass as well, so a change of fruit part-way starts the filling over.
    machine_->setFruit(fruit);
    particles_->ResetParticle(false, machine_->bodyPosition(), 0.1f);
}

void DrinkMakingView::glassIsFull() {
    lightDone(0.9f);
    TouchMethod(1);
    Sprite* item = panel_->item(machine_->fruit());
    Sprite* tick = addTick(item);
    tick->setVisible(false);
    Star_Particle(this, 0.1f, machine_->bodyPosition(), item->position(), tick, kStarZ);
    panel_->slideOutWithFruit(kWaitForTick);
    particles_->ResetParticle(false, machine_->glassPosition(), 0.1f);
}

// The decoration ----------------------------------------------------------------------------------------------------

void DrinkMakingView::Step3() {
    hint_->HideHint();
    bigGlass_->bringBack(machine_->juiceColour());
    // Stream and splash hang under the glass that is captured, so they are shut off before the
    // picture is taken.
    machine_->letGo();
    machine_->saveSnapshot();
    machine_->setScale(0);
    categories_->slideIn();
    ShowSubStrawPanel();
    panel_->slideInWithStraws();
}

void DrinkMakingView::chooseCategory(Stock kind) {
    hint_->HideHint();
    panel_->rewind();
    switch (kind) {
        case Stock::Stickers: return ShowSubStickerPanel();
        case Stock::StrawStickers: return ShowSubStrawSticker();
        default: return ShowSubStrawPanel();
    }
}

void DrinkMakingView::chooseDecoration(int item) {
    TouchMethod(1);
    TapSound();
    panel_->highlight(item);
    // Has to come before CompletePhase, which looks at the ticks: after a straw and a sticker,
    // Done stays dark until a straw sticker brings the third.
    Sprite* tick = categories_->tickOff(panel_->stock());
    Star_Particle(this, 0, decorate(item), tick->position(), tick, kStarZ);
    CompletePhase();
}

Point DrinkMakingView::decorate(int item) {
    if (panel_->stock() == Stock::Stickers) {
        Sprite* sticker = bigGlass_->addSticker(item);
        editor_->addSticker(sticker);
        return sticker->position();
    }
    if (panel_->stock() == Stock::Straws) {
        bigGlass_->setStraw(item);
    } else {
        editor_->useStrawSticker(bigGlass_->setStrawSticker(item));
    }
    particles_->ResetParticle(false, bigGlass_->strawPosition(), 0.1f);
    return bigGlass_->strawPosition();
}

void DrinkMakingView::CompletePhase() {
    if (categories_->allTicked()) lightDone(0.95f);
}

void DrinkMakingView::handBack() {
    particles_->ResetParticle(true, kCentre, 0.1f);
    disableTouchForGood();
    // The party is told before removeSelf because the lambda finds it through parent(). If the
    // parent is another kind of node, the call is skipped and the view is still removed.
    run(sequence(wait(2), scaleTo(1, 0), call([this] {
                     if (auto* party = dynamic_cast<PartyView*>(parent())) party->BackFromDrinkmake();
                 }),
                 removeSelf()));
}

}  // namespace mq::party
