#pragma once

#include <string>
#include <vector>

#include "frontend/level_scene.h"
#include "platform/particles/particles.h"
#include "shell/app/scenes.h"
#include "shell/overlays/particle_setup.h"

namespace mq::spa {

inline constexpr int kToolZ = 50;
inline constexpr int kButtonZ = 100;

/// A sound that starts again at most once in `period` seconds while the finger keeps rubbing.
struct RubSound {
    const char* file;
    float period;
};

inline constexpr RubSound kSoapRub{"soap rub.mp3", 1.43f};
inline constexpr RubSound kCottonRub{"cotton rub.mp3", 0.65f};

/// Where a tool works, if not under its own picture: the collider's offset from the finger, and its shape.
struct Reach {
    Point offset;
    Point scale{1, 1};
    float rotation = 0;
};

/// What the back, the face and the underarms share: corner buttons, tool sounds, the collider and the rewards.
class SpaScene : public LevelScene {
public:
    /// Speaks in place of the last spa voice. A delayed line is lost if the scene is replaced first.
    static void PlayVocal(const std::string& file, float delay = 0);

    void HideUI() { showCornerButtons(false); }
    void ShowUI() { showCornerButtons(true); }

    void playRubSound(RubSound sound);
    // Both take the place of the last tool sound.
    static void playToolSound(const std::string& file);
    static void loopToolSound(const std::string& file);
    static void stopToolSound();

    /// The collider's box where the tool works. Its size comes from the pack.
    Rect reach(const Reach& shape, Point finger);

    void sparkle(Point position, float delay) { particles_->ResetParticle(false, position, delay); }
    void celebrate(float delay) { particles_->ResetParticle(true, kCentre, delay); }
    /// Asks for praise, at most once in 2.5 seconds.
    void AppriciationVocal();

    void Touch_End_MovingSprite(Sprite* sprite, Point position);
    Sprite* background() const { return background_; }

protected:
    enum class Corner { Left, Right };

    explicit SpaScene(const std::string& background);

    void addHome(Corner corner, HomeButtonOptions options = {});
    /// It has scale 0, and so cannot be hit, until it starts to pulse.
    Sprite* addNext(Corner corner);
    /// Next, camera and Previous, which wait off the screen.
    void addParkedButtons();
    /// The parked Next and Previous open these scenes; `SceneId::None` leads nowhere.
    bool pressParkedButtons(const Touch& touch, SceneId next, SceneId previous);
    /// Ends the play, and fades to the scene after the button's bounce.
    void leaveByNext(Sprite* button, SceneId scene);

    /// The finger has been lifted: the tool falls silent, and its next rub sounds at once.
    void endToolSound();
    bool takeTurnToPraise();

private:
    void showCornerButtons(bool shown);
    void leaveByParkedButton(Sprite* button, SceneId scene);

    ParticleSetup* particles_ = nullptr;
    Sprite* background_ = nullptr;  ///< While it runs an action, no rub sound starts.
    Sprite* collider_ = nullptr;
    Node* praiseThrottle_ = nullptr;
    std::vector<Sprite*> cornerButtons_;
    Sprite* parkedNext_ = nullptr;
    Sprite* parkedCamera_ = nullptr;
    Sprite* parkedPrevious_ = nullptr;
};

/// The format with the chosen girl's number.
std::string girlImage(std::string_view format);

/// A jet or a shower of sparks that belongs to a tool, and is off until it is restarted.
Particles* addIdleParticles(Node* tool, const std::string& file, Point position, int zOrder);

}  // namespace mq::spa
