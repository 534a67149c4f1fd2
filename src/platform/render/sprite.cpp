/*
 * Shows a texture, or a part of one, as a node of that part's size. Each change of texture passes
 * through `setTexture`, and drawing cuts the same share from the image part and from the node's
 * area. Coming textures are held only to tell the painter of them.
 */
#include "platform/render/sprite.h"

#include <utility>

namespace mq {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Sprite(const std::string& image, Point position) : Sprite() {
    setImage(image);
    setPosition(position);
}

Sprite::Sprite(TexturePtr texture, Point position) : Sprite() {
    setTexture(std::move(texture));
    setPosition(position);
}

void Sprite::setImage(const std::string& image) {
    image_ = image;
    setTexture(image.empty() ? nullptr : textures::load(image));
}

void Sprite::setComingImages(const std::vector<std::string>& images, std::weak_ptr<const void> owner) {
    coming_.clear();
    comingOwner_ = std::move(owner);
    for (const std::string& image : images) {
        if (TexturePtr texture = textures::load(image)) coming_.push_back(std::move(texture));
    }
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // Goes back to the whole image, so a part must be set after the image, not before.
    setImagePart({{}, texture_ ? textures::sizeOf(*texture_) : Size{}});
}

void Sprite::setImagePart(const Rect& part) {
    part_ = part;
    setSize(part.size);
}

void Sprite::draw(Painter& painter, const Transform& toWorld) {
    drawShare(painter, toWorld, {{}, {1, 1}});
    // An owner that was never set counts as expired too.
    if (comingOwner_.expired()) coming_.clear();
    // Each with its own size, as it will show.
    for (const TexturePtr& texture : coming_) {
        const Rect whole{{}, textures::sizeOf(*texture)};
        painter.expect(texture, whole, whole, toWorld);
    }
}

void Sprite::drawShare(Painter& painter, const Transform& toWorld, const Rect& share) const {
    const auto [width, height] = part_.size;
    const Size shown{share.size.width * width, share.size.height * height};
    // The image counts rows from its top, the node from its bottom. Mirrored in x at width 100, a
    // share from 0 to 0.25 skips 75 columns and is drawn from 25 back to 0.
    const Point skipped{(flippedX_ ? 1 - share.right() : share.left()) * width,
                        (flippedY_ ? share.bottom() : 1 - share.top()) * height};
    const Rect area{
        {(flippedX_ ? share.right() : share.left()) * width, (flippedY_ ? share.top() : share.bottom()) * height},
        {flippedX_ ? -shown.width : shown.width, flippedY_ ? -shown.height : shown.height}};
    painter.picture(texture_, {part_.origin + skipped, shown}, area, toWorld, {shownColor(), shownOpacity(), blend_});
}

}  // namespace mq
