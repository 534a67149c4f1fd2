/*
 * Declares the underarm scene, which fills in the tool hooks of PanelScene and keeps the progress
 * of each tool. ArmMasks holds the state of the mask stage, and Pimples that of the remover, so
 * the tasks here cover the other tools.
 */
#pragma once

#include "spa/tools/pimples.h"
#include "spa/underarms/arm_masks.h"

namespace mq::spa {

/// The underarm care, which ends the spa chain and the level: eight tools, each for both arms.
class UnderArmsView : public PanelScene {
public:
    UnderArmsView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void Start_Vocal() { PlayVocal("Lets clean up the underarms.mp3"); }
    void ToolSound(int) {}

private:
    void CharacterCreate();
    void addTargets(Point maskPlace);
    void Create_PlayArea();

    void HintShow(int tool) override;
    void toolTaken(int tool) override;
    void work(int tool, Point finger) override;
    void toolPutDown(int tool) override;
    void praise() override { AppriciationVocal(); }

    void lather(const Rect& soap);
    void rinse(Point finger);
    void dry(const Rect& towel);
    void shave(const Rect& shaver);
    void finishShaver(Side last);
    void scrub(const Rect& pad);
    void spray(const Rect& can);
    void finish();

    PerSide<Sprite*> hair_{};
    PerSide<Sprite*> dust_{};
    PerSide<Sprite*> smell_{};
    // Built in drawing order, between the pictures above.
    std::optional<ArmMasks> masks_;
    std::optional<Pimples> pimples_;
    // The soap puts these up and the first shower clears the same ones, so both tools must work on
    // the same fields.
    std::vector<Field> bubbles_;  ///< By side.
    std::vector<Field> drops_;
    Particles* mist_ = nullptr;

    // Each records the sides that its tool has done. Nothing resets them, so a side counts once in
    // the life of the scene.
    TwoSidedTask lathering_;
    TwoSidedTask rinsing_;
    TwoSidedTask drying_;
    TwoSidedTask shaving_;
    TwoSidedTask scrubbing_;
    TwoSidedTask spraying_;
};

void TapBtnSoundd();

}  // namespace mq::spa
