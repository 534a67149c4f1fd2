#pragma once

#include "frontend/level_scene.h"
#include "party/drink/big_glass.h"
#include "party/drink/category_panel.h"
#include "party/drink/juice_machine.h"
#include "party/drink/side_panel.h"
#include "party/drink/sticker_editor.h"
#include "shell/overlays/hint_animation.h"
#include "shell/overlays/particle_setup.h"

namespace mq::party {

/// The drink game, a layer over the party: choose a glass, fill it, decorate it. Done closes each of the three phases.
class DrinkMakingView : public LevelScene {
public:
    DrinkMakingView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    bool pouring() const { return panel_->stock() == Stock::Fruit; }
    /// Opens a stock, and takes no touches while it arrives.
    void PanelEntry(Stock stock);
    void ShowSubGlassPanel() { PanelEntry(Stock::Glasses); }
    void ShowSubJuiceColor() { PanelEntry(Stock::Fruit); }
    void ShowSubStrawPanel() { PanelEntry(Stock::Straws); }
    void ShowSubStickerPanel() { PanelEntry(Stock::Stickers); }
    void ShowSubStrawSticker() { PanelEntry(Stock::StrawStickers); }
    void ShowHint();
    void releaseSwitch();
    void choose(int item);
    void lightDone(float smallest);
    void pressDone();
    Sprite* addTick(Sprite* item);

    void chooseGlass(int glass);
    void confirmGlass();

    void Step2();
    void chooseFruit(int fruit);
    void glassIsFull();

    void Step3();
    void chooseCategory(Stock kind);
    void chooseDecoration(int item);
    /// Puts it on the drink, and gives the point from which the star flies.
    Point decorate(int item);
    void CompletePhase();
    void handBack();

    ParticleSetup* particles_ = nullptr;
    HintAnimation* hint_ = nullptr;
    Sprite* background_ = nullptr;  ///< While it runs an action the arrows and the editor's buttons are refused.
    JuiceMachine* machine_ = nullptr;
    BigGlass* bigGlass_ = nullptr;
    CategoryPanel* categories_ = nullptr;
    SidePanel* panel_ = nullptr;
    StickerEditor* editor_ = nullptr;
    Sprite* done_ = nullptr;

    int glass_ = 0;
    int donePresses_ = 0;
};

}  // namespace mq::party
