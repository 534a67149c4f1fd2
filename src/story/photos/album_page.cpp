/*
 * Turns one leaf and keeps its picture and frames in step with the side that is seen. The angle is
 * kept in the sprite's rotation alone, and turnBy goes through setAngle, so a change of side is
 * noticed there.
 */
#include "story/photos/album_page.h"

#include "platform/files/files.h"
#include "shell/toolkit/nodes.h"
#include "story/photos/photo_files.h"

namespace mq::story {

AlbumPage::AlbumPage(Point binding) {
    setPosition(binding);
    setAnchor({0, 0.5f});
    ChangePageTexture();
}

void AlbumPage::addFrame(Side side, const std::string& samplePhoto) {
    if (!files::exists(kPhotoFrame)) return;
    Frame& frame = frameOn(side);
    frame.border = createSprite(this, kPhotoFrame, {250, 180}, 5);
    // The back is mirrored, so that it reads right when the page has turned over.
    frame.border->setScale(side == Side::Front ? 1.2f : -1.2f, 1.2f);
    frame.border->setVisible(side == sideSeen());
    // A child of the border, so it is shown and hidden along with it.
    frame.photo = frame.border->addAt<Sprite>(-1, samplePhoto, frame.border->middle() + Point{0, 3});
    frame.photo->setScale(0.61f, 0.605f);
    frame.photo->setVisible(false);
}

bool AlbumPage::takePhoto(Side side, const Touch& touch, const std::string& photo) {
    Sprite* opening = frameOn(side).photo;
    // A visible photo marks the frame as filled, so a second one is refused.
    if (side != sideSeen() || !touch.hits(opening) || opening->visible()) return false;
    opening->setImage(photo);
    opening->setVisible(true);
    return true;
}

void AlbumPage::setAngle(float degrees) {
    const Side before = sideSeen();
    setRotation3D({0, degrees, 0});
    // From -88 to -93 the side changes and the page is redrawn; from -93 to -98 it is not. At
    // exactly -90 the front still counts as seen.
    if (sideSeen() != before) ChangePageTexture();
}

void AlbumPage::ChangePageTexture() {
    setImage(sideSeen() == Side::Back ? "Album_L_page.png" : "Album_R_page.png");
    for (const Side side : {Side::Front, Side::Back}) {
        if (Sprite* border = frameOn(side).border) border->setVisible(side == sideSeen());
    }
}

}  // namespace mq::story
