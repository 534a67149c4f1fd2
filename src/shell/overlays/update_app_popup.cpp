/*
 * Shows a panel with a message, a Yes and a No button, and removes itself after either is tapped.
 * The constructor has to call Create_PlayArea before PauseMethod, which runs the entry actions on
 * the nodes stored there. A tap locks touches, bounces the button and starts a delayed callback
 * that ends the popup.
 */
#include "shell/overlays/update_app_popup.h"

#include "shell/app/links.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

TextStyle outlined(float size, Color outline) {
    return {.font = "arialbd.ttf", .size = size, .bold = true, .outline = {outline, 3}};
}

Action popIn(float fromScale) {
    return sequence(wait(0.3f), scaleTo(0, fromScale), scaleTo(0.27f, 0.9f), scaleTo(0.27f, 1.1f), scaleTo(0.27f, 1));
}

}  // namespace

UpdateAppPopup::UpdateAppPopup() {
    createSprite(this, "EP_Transparent_Bg.png", kCentre)->setOpacity(200);
    scheduleOnce(&UpdateAppPopup::Start_Vocal, 1);
    Create_PlayArea();
    PauseMethod();
    listenForKeys();
    swallowTouches();
}

void UpdateAppPopup::Create_PlayArea() {
    panel_ = createSprite(this, "Update_Popup.png", {kCentre.x, kCanvas.height + 1000});
    title_ = panel_->add<Label>("UPDATE", outlined(45, {174, 32, 6}), Point{233, 343});
    yes_ = addButton("Update_BtnYes.png", {342, 65}, "Yes", {198, 64, 4});
    no_ = addButton("Update_BtnNo.png", {129, 65}, "No", {0, 67, 144});

    TextStyle style = outlined(38, {145, 56, 27});
    style.box = {400, 130};
    style.overflow = Overflow::Shrink;
    message_ = panel_->add<Label>("Please Download New Version Available From Play Store.", style, Point{253, 193});
    message_->setScale(0);
}

Sprite* UpdateAppPopup::addButton(const std::string& image, Point position, const std::string& caption, Color outline) {
    Sprite* button = createSprite(panel_, image, position);
    button->setScale(0);
    // The caption is a child of the button, so it pops in, bounces and vanishes with it.
    button->addAt<Label>(1, caption, outlined(35, outline), button->middle() + Point{0, 4});
    return button;
}

void UpdateAppPopup::PauseMethod() {
    // The panel jumps into place at 0.1 s without a slide, before the pop-ins of its children
    // begin at 0.3 s.
    panel_->run(sequence(wait(0.1f), place(kCentre + Point{0, 50})));
    for (Label* label : {title_, message_}) label->run(popIn(1.5f));
    for (Sprite* button : {yes_, no_}) button->run(popIn(2));
}

bool UpdateAppPopup::onTouchesBegan(const Touch& touch) {
    for (Sprite* button : {yes_, no_}) {
        if (!touch.hits(button)) continue;
        TapSound();
        // The lock of 0.5 s outlasts the 0.4 s before removal, so no second tap can start another
        // callback while the popup is closing.
        TouchMethod(0.5f);
        TapEffect(button);
        button->after(0.4f, [this, button] {
            if (button == yes_) openLink(Link::StorePage);
            removeFromParent();
        });
        break;
    }
    // Touches that miss both buttons are claimed too; otherwise they would reach the layers
    // beneath.
    return true;
}

void UpdateAppPopup::Tap_Sound() { audio::playEffect("otherbutton.mp3"); }

}  // namespace mq
