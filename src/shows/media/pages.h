#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"

// The two pages that the player designs, as the makers preview them and the TV finale throws them on its desk.
// Backgrounds, photos and poses are numbered from 1.
namespace mq::shows {

inline constexpr int kChoiceCount = 5;

/// The format with the chosen girl's prefix before it.
std::string girlsOwn(std::string_view format);
/// The format with her name, as the makers' voice clips spell it.
std::string withGirlsName(std::string_view format);

/// A background, the girl cut to its opaque part, and the background's title art over both.
class MagazineCover {
public:
    struct Places {
        Point background;
        Point girl;
        Point title;
    };

    static std::string backgroundImage(int number);

    MagazineCover(Node* parent, const Places& places, int background, int pose);

    void showBackground(int number);
    void showPose(int number);

private:
    Sprite* background_;
    Sprite* girl_;
    Sprite* title_;
};

/// The two pictures that lie on the sheet `kImage`.
class NewspaperPage {
public:
    struct Places {
        Point pose;
        Point photo;
    };

    static constexpr const char* kImage = "Img_News_paper.png";

    NewspaperPage(Node* parent, const Places& places, int photo, int pose);

    void showPhoto(int number);
    void showPose(int number);

private:
    Sprite* pose_;
    Sprite* photo_;
};

}  // namespace mq::shows
