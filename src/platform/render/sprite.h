#pragma once

#include <string>
#include <vector>

#include "platform/render/painter.h"
#include "platform/scene/node.h"

namespace mq {

/// A picture, anchored at its centre. Without an image, or with a missing one, it has no size and draws nothing.
class Sprite : public Node {
public:
    Sprite();
    /// An asset name or an absolute path.
    explicit Sprite(const std::string& image, Point position = {});
    explicit Sprite(TexturePtr texture, Point position = {});

    /// The new image brings its size; all else stays. An empty name takes the image away.
    void setImage(const std::string& image);
    const std::string& image() const { return image_; }
    const TexturePtr& texture() const { return texture_; }
    /// Images that it is soon to show, such as the next frames of an animation, to be readied while it is drawn and
    /// `owner` lives.
    void setComingImages(const std::vector<std::string>& images, std::weak_ptr<const void> owner);
    /// Shows only this part of the image (in pixels from its top-left corner), and takes its size.
    void setImagePart(const Rect& part);

    /// Mirrors the image only; a negative scale mirrors the children too.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool flippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Painter& painter, const Transform& toWorld) override;
    /// Draws a part of the picture in its usual place; `share` counts from 0 to 1 on each axis of the node.
    void drawShare(Painter& painter, const Transform& toWorld, const Rect& share) const;

private:
    void setTexture(TexturePtr texture);

    std::string image_;
    TexturePtr texture_;
    std::vector<TexturePtr> coming_;
    std::weak_ptr<const void> comingOwner_;
    Rect part_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace mq
