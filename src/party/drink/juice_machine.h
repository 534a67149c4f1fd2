#pragma once

#include <functional>
#include <optional>

#include "platform/particles/particles.h"
#include "platform/render/progress_bar.h"
#include "platform/scene/layer.h"

namespace mq::party {

/// The juice machine with the small glass under its spout. It pours while its switch is held down.
class JuiceMachine : public Layer {
public:
    /// `busy` runs an action while juice flows; if it runs one already, the juice flows unseen and unheard.
    JuiceMachine(Node* busy, std::function<void()> whenFull);

    /// The juice poured from now on is a new layer in this glass.
    void setGlass(int glass);
    /// Empties the glass.
    void setFruit(int fruit);
    int fruit() const { return fruit_; }
    Color juiceColour() const { return juice_->color(); }
    bool full() const;
    Point bodyPosition() const { return body_->position(); }
    Point glassPosition() const { return glassFront_->position(); }

    /// Whether the touch took hold of the switch.
    bool grab(const Touch& touch);
    /// Whether the switch is held, and so follows the touch.
    bool pull(const Touch& touch);
    bool held() const { return grabbedAtY_.has_value(); }
    void letGo();

    /// Saves a picture of the filled glass in the writable folder.
    void saveSnapshot() const;

private:
    void showGlass(int glass);
    void colourJuice(int fruit);
    void JuiceAnimation();
    /// Each fruit choice sinks the next layer by one, so that it lies over the layers before it only if no fruit was
    /// chosen in between.
    void addJuiceLayer();
    void startStream();
    void FillJuice();

    Node* busy_;
    std::function<void()> whenFull_;
    Sprite* body_;
    Sprite* tank_;
    Sprite* sign_;
    Sprite* switch_;
    Sprite* glassBack_ = nullptr;
    Sprite* glassFront_ = nullptr;
    ProgressBar* firstJuice_ = nullptr;  ///< Holds the splash.
    ProgressBar* juice_ = nullptr;       ///< The newest layer, which fills.
    Particles* stream_ = nullptr;
    Particles* splash_ = nullptr;

    int glass_ = 0;
    int fruit_ = 0;
    bool newLayerPending_ = false;
    int juiceZ_ = kFirstJuiceZ;
    int juiceTag_ = kFirstJuiceTag - 1;
    int juiceLevel_ = 0;  ///< Whole percent, where a new layer starts.
    std::optional<float> grabbedAtY_;

    static constexpr int kFirstJuiceZ = -1;
    /// The tags of the layers that are poured, counted on from this.
    static constexpr int kFirstJuiceTag = 1001;
};

}  // namespace mq::party
