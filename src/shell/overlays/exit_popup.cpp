/*
 * Shows the exit question over a paused scene and carries out the answer. The constructor builds
 * the board, and `PauseMethod` then freezes the rest and adds the promotion button. A touch on an
 * answer blocks further touches and runs the matching method 0.4 seconds later. Yes and No both
 * undo the pause before they leave, while the adverts button keeps the popup open.
 */
#include "shell/overlays/exit_popup.h"

#include "shell/app/links.h"
#include "shell/overlays/more_app_button.h"
#include "shell/toolkit/toolkit.h"

namespace mq {
namespace {

constexpr float kOverAll = 500;
constexpr Point kYes{745, 520};
constexpr Point kNoInRowOfThree{887, 520};
constexpr Point kNoInRowOfTwo{1027, 520};
constexpr Point kThird{1020, 520};

void addText(Node* parent, const std::string& text, Point position, float size, Size box, float outline) {
    Label* label = createLabel(parent, text, "arialbd_0.ttf", position.x, position.y, size, kWhite, 1);
    TextStyle style = label->style();
    style.box = box;
    style.align = Align::Centre;
    style.outline = {kBlack, outline};
    label->setStyle(style);
    // The global order is set on the label itself as well as on the button it belongs to.
    label->setGlobalZOrder(kOverAll);
}

}  // namespace

ExitPopup::ExitPopup() {
    hidePromotion();
    dim_ = createSprite(this, "Complete_PopupBg.png", kCentre);
    dim_->setGlobalZOrder(kOverAll);
    for (int copy = 0; copy < 4; ++copy) createSprite(dim_, dim_->image(), dim_->middle(), 1);

    board_ = add<Layer>();
    board_->setPosition({0, -20});
    createSprite(board_, "Exit_Popup.png", {884, 576})->setGlobalZOrder(kOverAll);
    yes_ = addButton("Yes", kYes, 40);
    no_ = addButton("No", kNoInRowOfThree, 40);
    moreAds_ = addButton("Free More Ads", kParked, 18, {60, 100});
    addText(board_, "Are You Sure You Want To Exit?", {881, 600}, 30, {400, 200}, 0);

    listenForKeys();
    swallowTouches();
    // The promotion button can become visible at any time after it is added, so the row is laid
    // out again on each step.
    scheduleEachStep(&ExitPopup::placeAnswers);
}

Sprite* ExitPopup::addButton(const std::string& caption, Point position, float fontSize, Size box) {
    Sprite* button = createSprite(board_, "Exit_PopupBtn.png", position);
    button->setGlobalZOrder(kOverAll);
    addText(button, caption, button->middle() + Point{0, 10}, fontSize, box, 2);
    return button;
}

void ExitPopup::PauseMethod() {
    PauseAllActivity();
    // The popup has to keep running while the rest is paused, because its step timer and the delay
    // in `answerYes` depend on it.
    resume();
    audio::pauseAllEffects();
    state.MoreBTNExit = board_->addAt<MoreAppBTNCommon>(100, kThird);
    state.MoreBTNExit->button()->setGlobalZOrder(kOverAll);
    placeAnswers();
}

void ExitPopup::ResumeMethod() {
    ResumeAllActivity();
    audio::resumeAllEffects();
}

void ExitPopup::placeAnswers() {
    // The pointer is tested first because steps can run before a button has been stored. With the
    // promotion showing, No stands at x 887 between Yes at 745 and the third button at 1020;
    // without it, No moves out to 1027.
    const bool promoting = state.MoreBTNExit && state.MoreBTNExit->button()->visible();
    no_->setPosition(promoting ? kNoInRowOfThree : kNoInRowOfTwo);
}

bool ExitPopup::onTouchesBegan(const Touch& touch) {
    const std::pair<Sprite*, void (ExitPopup::*)()> answers[] = {
        {yes_, &ExitPopup::answerYes}, {no_, &ExitPopup::answerNo}, {moreAds_, &ExitPopup::answerMoreAds}};
    for (const auto& [button, answer] : answers) {
        // A button that is still playing an action ignores the touch, so it cannot be answered
        // twice in a row.
        if (!touch.hits(button) || button->runsAction()) continue;
        TapEffect(button);
        TapButtonSound();
        DisableTouch();
        // The wait lets the tap effect be seen before the answer changes anything.
        dim_->after(0.4f, std::bind_front(answer, this));
        break;
    }
    return true;
}

void ExitPopup::answerYes() {
    setSwallowsTouches(false);
    EnableTouch();
    // Sounds are resumed before the scene changes, or the next scene would start with its effects
    // paused.
    ResumeMethod();
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    demoClass::ShowFullScreenAd();
    after(0.1f, [] { openScene(state.isSubLevelScreen ? SceneId::ShoppingMallView : SceneId::LevelScreen); });
}

void ExitPopup::answerNo() {
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    ResumeMethod();
    // Comes last, since the popup may be gone once its parent lets go of it.
    removeFromParent();
}

void ExitPopup::answerMoreAds() {
    // The popup stays up after the link opens, so touches must work again for a Yes or No.
    EnableTouch();
    openLink(Link::DeveloperPage);
}

}  // namespace mq
