#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/particles/particles.h"
#include "platform/render/sprite.h"
#include "platform/scene/layer.h"

namespace mq::shows {

/// What stands at this z-order is seen only through the open doors.
inline constexpr int kBackstageZ = 0;
inline constexpr const char* kCheer = "crowd cheer.mp3";

/// The house in which a show takes place, with its doors, lights and photographers. The figures are its children, so
/// that they zoom with it.
class Theatre : public Layer {
public:
    /// The lock of the scene's first second.
    bool locked() const { return background_->runsAction(); }

    void Stage_Door_opne() { slideDoors({kDoorTravel}); }
    void Stage_Door_Colse() { slideDoors({0}); }
    /// Opens the doors for a walker, and closes them behind her as soon as they are open. A close of its own at that
    /// moment would stop the opening before its last step, and so leave them short of wide open.
    void letThrough() { slideDoors({kDoorTravel, 0}); }
    /// Takes away the spotlight in which the walkers wait, to make room for the line-up.
    void clearDoorway();
    /// It emits nothing until it is restarted.
    Particles* addSteam();

    /// One camera flash in the audience.
    void flashCamera();
    /// Hangs up what goes over the figures, then starts the press's two big flashes, which go off just in front of the
    /// walker for as long as the theatre stands.
    void startFlashLights(const Node* walker);

    /// Closes in on the doors in two stages and draws back.
    void zoom(float first, float second, unsigned times);
    /// Throbs about the middle of the screen, to each peak in turn.
    void throb(float delay, const std::array<float, 3>& peaks);

protected:
    /// A lamp on the floor whose beam sweeps to and fro.
    struct LightStand {
        Point position;
        bool flipped = false;
    };

    explicit Theatre(std::span<const Point> flashSpots);

    void addBackground(const char* file, int zOrder);
    void addDoorway(Point spotlight, Point pool);
    void addDoors(const char* leftFile, Point left, const char* rightFile, Point right);
    std::vector<Sprite*> addLightStands(std::span<const LightStand> stands, int zOrder);
    /// All glint once; after that one of the first `replayed` does every `interval` seconds.
    void addSparkles(std::span<const Point> positions, int replayed, float interval);
    Sprite* addLight(const char* file, Point position, int zOrder, bool flipped = false, Point anchor = {0.5f, 0.5f});

    /// Turns to each angle in turn for ever, with a pause of the light's own between rounds.
    static void swing(Node* light, float seconds, float first, float second);
    /// Neighbours in the row swing against each other.
    static void swingAlternately(std::span<Sprite* const> lights);

    Sprite* doorwaySpotlight() const { return spotlight_; }

    /// What hangs over the figures, and so is made once they stand.
    virtual void addOverhead() {}
    /// Is called at the height of every camera flash.
    virtual void clickCamera() = 0;
    /// Whether the first of the two big flashes keeps silent.
    virtual bool hushed() const { return false; }

private:
    struct Door {
        Sprite* leaf = nullptr;
        Point shut;
        float outward = 0;
    };

    static constexpr float kDoorTravel = 500;

    /// To each gap in turn, from where they stand.
    void slideDoors(std::initializer_list<float> gaps);
    void fireFlashLight(Sprite* light, int zOrder, bool canBeHushed);

    std::span<const Point> flashSpots_;
    std::array<Door, 2> doors_;
    Sprite* background_ = nullptr;
    Sprite* spotlight_ = nullptr;
    Sprite* pool_ = nullptr;
};

}  // namespace mq::shows
