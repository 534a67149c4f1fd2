/*
 * Works out image and clip names for the chosen girl and fills the sprites of the two pages with
 * them. Each constructor creates its sprites first and then calls the show methods, which can
 * later swap a single image in place. The page objects hold only pointers to sprites created on
 * the parent node, so dropping a page object leaves its pictures standing.
 */
#include "shows/media/pages.h"

#include "platform/render/clip.h"
#include "shell/toolkit/toolkit.h"

namespace mq::shows {
namespace {

struct Spelling {
    std::string_view picturePrefix;
    std::string_view nameInClips;
};

constexpr PerGirl<Spelling> kSpellings{{
    {"africa_", "Kira"},
    {"china_", "Lin"},
    {"india_", "ruby"},
    {"russia_", "Zola"},
    {"uk_", "Tara"},
}};

constexpr float kOpaqueAbove = 0.98f;

}  // namespace

// Adds only the prefix; a %d stays in the text for a later getFormatedString. With the first row
// and number 2, Girl_Pos_M_%d.png ends up as africa_Girl_Pos_M_2.png.
std::string girlsOwn(std::string_view format) { return std::string(chosen(kSpellings).picturePrefix).append(format); }

std::string withGirlsName(std::string_view format) { return getFormatedString(format, chosen(kSpellings).nameInClips); }

std::string MagazineCover::backgroundImage(int number) {
    return getFormatedString("Img_Magazine_Back_Bg_%d.png", number);
}

MagazineCover::MagazineCover(Node* parent, const Places& places, int background, int pose) {
    background_ = createSprite(parent, "", places.background, 10);
    // Depth 20 puts the cut-out girl between the background at 10 and the title at 25; her own 10
    // counts only inside the clip.
    Clip* clip = parent->addAt<Clip>(20, kOpaqueAbove);
    clip->setStencil(background_);
    girl_ = createSprite(clip, "", places.girl, 10);
    title_ = createSprite(parent, "", places.title, 25);
    showBackground(background);
    showPose(pose);
}

void MagazineCover::showBackground(int number) {
    background_->setImage(backgroundImage(number));
    title_->setImage(getFormatedString("Img_Magazine_Text_%d.png", number));
}

void MagazineCover::showPose(int number) { girl_->setImage(getFormatedString(girlsOwn("Girl_Pos_M_%d.png"), number)); }

NewspaperPage::NewspaperPage(Node* parent, const Places& places, int photo, int pose)
    : pose_(createSprite(parent, "", places.pose, 10)), photo_(createSprite(parent, "", places.photo, 10)) {
    showPose(pose);
    showPhoto(photo);
}

void NewspaperPage::showPhoto(int number) {
    photo_->setImage(getFormatedString(girlsOwn("Img_used_News_Peper_%d.png"), number));
}

void NewspaperPage::showPose(int number) {
    pose_->setImage(getFormatedString(girlsOwn("girl_Pos_News_Peper_%d.png"), number));
}

}  // namespace mq::shows
