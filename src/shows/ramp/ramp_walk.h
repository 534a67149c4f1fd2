#pragma once

#include <functional>

#include "frontend/level_scene.h"
#include "shell/overlays/particle_setup.h"
#include "shows/ramp/catwalk.h"
#include "shows/ramp/hosts.h"

namespace mq::shows {

/// What the two fashion shows share: five walks in a theatre, and a closing that waits for a tap on the last walker.
class RampWalk : public LevelScene, public LevelOpener {
public:
    void startLevel() override { Start_Vocal(); }
    virtual void Start_Vocal();
    /// One camera flash; the show schedules it.
    void Flsh_Effect() { theatre_.flashCamera(); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void ToolTouchEnd() { ShowOnShare(); }
    void ShowOnShare() { homeButton()->setVisible(true); }
    void HideOnShare() { homeButton()->setVisible(false); }
    void Steam_Particla(Point, int) {}
    void Ch_Come_Particl(bool) {}
    void LevelScreenReplace();

protected:
    RampWalk(std::unique_ptr<Theatre> theatre, const Cast& cast, const WalkPlan& plan, const Hosts::Layout& hosts,
             int homeZ);

    /// Starts the music and the story panel's opening lines.
    void openLevel();
    void startFlashes() { scheduleEvery(&RampWalk::Flsh_Effect, 0.2f); }
    void stopFlashes() { unschedule(&RampWalk::Flsh_Effect); }

    /// The closing starts.
    virtual void Last_Walk_Effeft() = 0;
    /// An iris closes and opens on a dimmed house, the crowd cheers, and the light comes back in three stages.
    void dimHouse(std::function<void()> atCheer, std::function<void()> beforeLastStage, std::function<void()> whenLit);
    /// Starts the last walker's waving walk, and gives its seconds.
    float Win_Girl_Walk();
    void hintAtGreeting();
    /// The next tap on the walker has her wave to the crowd; `walkBack` follows.
    void awaitGreeting() { awaitsGreeting_ = true; }
    virtual void walkBack() = 0;
    /// The walker turns round at one mark and waves her way to the other, where she faces the audience again.
    void leaveWaving(Mark from, int zOrder, Mark to, std::function<void()> arrived);
    static void celebrate(ParticleSetup* layer) { layer->ResetParticle(true, {}, 1); }

    const Cast& cast() const { return cast_; }
    Theatre& theatre() const { return theatre_; }
    Hosts& hosts() { return hosts_; }
    Catwalk& catwalk() { return catwalk_; }
    Model& walker() const { return catwalk_.walker(); }

    static constexpr int kCelebrationZ = 100;
    static constexpr float kLeavingSeconds = 5;

private:
    void greet();

    const Cast cast_;
    Theatre& theatre_;
    HintAnimation& hint_;
    Hosts hosts_;
    Catwalk catwalk_;
    bool awaitsGreeting_ = false;
};

}  // namespace mq::shows
