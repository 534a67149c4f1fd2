#pragma once

#include <string>

#include "platform/input/touch.h"
#include "platform/render/sprite.h"

namespace mq::story {

/// A leaf of the album, which turns in 3D about its left edge and may carry a frame on each side.
class AlbumPage : public Sprite {
public:
    enum class Side { Front, Back };

    // The angles at which it lies on the right, stands on its edge and lies on the left.
    static constexpr float kRight = 0;
    static constexpr float kUpright = -90;
    static constexpr float kLeft = -180;

    explicit AlbumPage(Point binding);

    /// The frame's opening takes its size from `samplePhoto`; without one it accepts nothing.
    void addFrame(Side side, const std::string& samplePhoto);
    /// Puts the photo into that side's frame if it faces the player, is empty and lies under the touch.
    bool takePhoto(Side side, const Touch& touch, const std::string& photo);

    float angle() const { return rotation3D().y; }
    void setAngle(float degrees);
    void turnBy(float degrees) { setAngle(angle() + degrees); }
    Side sideSeen() const { return angle() < kUpright ? Side::Back : Side::Front; }

private:
    struct Frame {
        Sprite* border = nullptr;
        Sprite* photo = nullptr;  ///< Hidden while the frame is empty.
    };

    Frame& frameOn(Side side) { return side == Side::Front ? front_ : back_; }
    void ChangePageTexture();

    Frame front_;
    Frame back_;
};

}  // namespace mq::story
