/*
 * Declares a panel scene that overrides the base's tool hooks, so that this class decides which
 * tool may be taken, how it follows the finger and what it does there. The stones, wax and sun
 * cream are handed to helper objects that keep their own progress, while the scene holds the other
 * pictures, fields and counters itself.
 */
#pragma once

#include <array>
#include <optional>

#include "spa/back/hot_stones.h"
#include "spa/back/sun_screen.h"
#include "spa/back/wax_strips.h"
#include "spa/tools/pimples.h"

namespace mq::spa {

/// The back spa, the first scene of the chain: nine tools, strictly in order.
class BodyBackPartView : public PanelScene {
public:
    BodyBackPartView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    // The qualified call picks the GameLayer version, not the Entry_Sound declared in this class.
    void Start_Vocal() { GameLayer::Entry_Sound(); }
    void Entry_Sound();
    void EndVocal();
    /// Each line is spoken once at most.
    void ToolSound(int line);
    void AppriciationVocal();

private:
    void Create_PlayArea();
    void CreateCharacter();
    void EyeBlink();

    bool mayTake(int tool) const override;
    void HintShow(int tool) override;
    void toolTaken(int tool) override;
    Point follow(int tool, Point finger) const override;
    void work(int tool, Point finger) override;
    void toolPutDown(int tool) override;
    void praise() override;

    void lather(const Rect& soap);
    void rinse(Point finger);
    void aimWater(const Rubbed& rinsed);
    void settleWater();
    void dry(const Rect& towel);
    void shineLight();
    void sprayTan();
    void finish();

    Sprite* next_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* eyelashes_ = nullptr;
    Sprite* soapDirt_ = nullptr;
    Particles* water_ = nullptr;
    std::array<Sprite*, 2> lightDirt_{};
    // Built in drawing order, between the pictures above.
    std::optional<HotStones> stones_;
    // Like its optional neighbours, it is empty until emplaced, and dereferencing it before then
    // is undefined.
    std::optional<Pimples> pimples_;
    std::optional<WaxStrips> wax_;
    std::optional<SunScreen> sunScreen_;
    std::optional<Field> drops_;
    std::optional<Field> bubbles_;
    int tanHits_ = 0;
    // Ten flags, so an index must stay within 0 to 9.
    std::array<bool, 10> toolVoiceSaid_{};
};

}  // namespace mq::spa
