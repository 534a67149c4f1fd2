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
    void JuiceAnimation();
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
    ProgressBar* juice_ = nullptr;
    Particles* stream_ = nullptr;
    Particles* splash_ = nullptr;

    int glass_ = 0;
    int fruit_ = 0;
    std::optional<float> grabbedAtY_;
};

}  // namespace mq::party
