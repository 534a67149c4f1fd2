#include "spa/tools/panel_scene.h"

#include "shell/toolkit/toolkit.h"

namespace mq::spa {

void PanelScene::addPanel(const PanelLayout& layout, float entryDelay) {
    panel_ = add<ToolPanel>(*this, layout);
    panel_->scheduleOnce(&ToolPanel::PanelEntry, entryDelay);
}

bool PanelScene::takeTool(const Touch& touch) {
    const auto tool = panel_->whiteIconAt(touch);
    if (!tool) return false;
    TapButtonSound();
    if (!mayTake(*tool)) return true;
    currentTool_ = *tool;
    toolInHand_ = true;
    panel_->icon(*tool)->setVisible(false);
    panel_->held(*tool)->setPosition(touch.in(*this));
    BouncingJelly(panel_->held(*tool));
    HideUI();
    HintShow(*tool);
    toolTaken(*tool);
    return true;
}

bool PanelScene::dragTool(Point finger) {
    if (!toolInHand_) return false;
    panel_->held(currentTool_)->setPosition(follow(currentTool_, finger));
    work(currentTool_, finger);
    return true;
}

bool PanelScene::putToolDown() {
    endToolSound();
    if (!toolInHand_) return false;
    hints_.hideAll();
    sendToolHome(kReturnLock, {-state.I5_Width, 0});
    toolPutDown(currentTool_);
    return true;
}

void PanelScene::letGoAndLock(float seconds) {
    toolInHand_ = false;
    ShowUI();
    hints_.hideArrows();
    TouchMethod(seconds);
}

void PanelScene::sendToolHome(float lock, Point offset) {
    letGoAndLock(lock);
    panel_->held(currentTool_)->run(panel_->flightHome(currentTool_, offset));
    panel_->showIconAfter(currentTool_, 0.3f);
}

void PanelScene::retireTool(const Ending& ending) {
    stopToolSound();
    panel_->icon(currentTool_)->stopActions();
    sendToolHome(ending.lock);
    panel_->flyStar(currentTool_, ending.starFrom, ending.starDelay);
    praise();
    panel_->passOn(currentTool_, ending.tintDelay);
}

void PanelScene::finishTool(const Ending& ending) {
    retireTool(ending);
    // Not the delayed pulse, which would keep the scale of an icon whose page is still growing in.
    Sprite* next = panel_->icon(currentTool_ + 1);
    next->after(0.6f, [next] { ScaleInOutEffect(next); });
}

bool PanelScene::rubbed(const Rubbed& result, const RubSound* sound) {
    if (result.touched) hints_.hideArrows();
    if (result.touched && sound) playRubSound(*sound);
    return result.done;
}

Particles* addShowerWater(Sprite* shower) {
    auto* water = shower->addAt<Particles>(-1, "shower_view1_particle.plist", shower->middle() + Point{-80, 450});
    // The pack's water leans as the collider does; upright, it falls on the back or the underarm below the head, and
    // not beside her, and the collider's box still takes in all of it.
    water->setRotation(kUprightWater);
    return water;
}

}  // namespace mq::spa
