#pragma once

#include "spa/tools/panel_scene.h"
#include "spa/underarms/two_sided_task.h"

namespace mq::spa {

/// The mask that the brush paints on each arm. A second shower and a second towel, which come in from the right, take
/// it off again; only then does the brush get its tick.
class ArmMasks {
public:
    ArmMasks(PanelScene& scene, Point place);
    /// Needs the panel.
    void addTools();

    /// The bowl stays on its shelf, so the small brush in it pulses and is taken in the icon's stead.
    void offerBrush();
    void showBrushHints() { painting_.showArrows(scene_.hints()); }
    void takeBrush();
    void paint(const Rect& brush);
    void putBrushBack(float delay);

    void takeSecondTool(const Touch& touch);
    void dragSecondTool(Point finger);
    void putSecondToolDown();

private:
    void bringShower();
    void rinse(Point finger);
    void bringTowel(Side rinsedLast);
    void showTowelDrag(float delay);
    void dry();
    void finish();
    void letGo(float lock);

    PanelScene& scene_;
    PerSide<Sprite*> masks_{};
    std::vector<Field> drops_;  ///< By side.
    TwoSidedTask painting_;
    TwoSidedTask rinsing_;
    TwoSidedTask drying_;
    Sprite* smallBrush_ = nullptr;
    Sprite* shower_ = nullptr;
    Particles* water_ = nullptr;
    Sprite* towel_ = nullptr;
    Sprite* offered_ = nullptr;  ///< The second tool whose turn it is, if any.
    bool inHand_ = false;
};

}  // namespace mq::spa
