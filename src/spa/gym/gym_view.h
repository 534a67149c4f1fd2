#pragma once

#include <array>

#include "spa/gym/exercises.h"
#include "spa/gym/gym_scene.h"

namespace mq::spa {

/// The three exercises as framed cards on a carousel, which two arrows turn. The map does not lead here.
class GymView : public GymScene {
public:
    GymView();

    void ViewStart();

    void startLevel() override { ViewStart(); }
    bool onTouchesBegan(const Touch& touch) override;

private:
    static constexpr int kCardCount = 3;

    void createExc1();
    void createExc2();
    void createExc3();
    /// Builds the card off the screen, turned and tinted for its first place, and returns its girl.
    Skeleton* addCard(int index, Exercise exercise, Point girlPosition, float girlScale);
    Sprite* addArrow(const std::string& image, float x);

    void EntryEffect();
    void EntryVocal() { Entry_Sound(); }
    void ExitVocal() { Entry_Sound(); }
    void IdleAnimation();
    /// `steps` is 1 to bring the right card to the centre, and -1 for the left one.
    void turn(Sprite* arrow, int steps);

    std::array<Layer*, kCardCount> cards_{};
    int leftCard_ = 0;  ///< The others follow it in order, round the carousel.
    Skeleton* cyclist_ = nullptr;
    Sprite* forward_ = nullptr;
    Sprite* back_ = nullptr;
};

}  // namespace mq::spa
