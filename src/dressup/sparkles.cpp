/*
 * Scatters sparkles over the scene and moves those on the girl to suit what she wears. A programme
 * says how sparkles begin and blink, and a `SparkleList` applies it while making them as children
 * of a picture. Background, panels and thumbnails keep theirs in place. Those on the girl are made
 * in fixed numbers, remembered by category and afterwards only moved, so the setters have to run
 * before an update can have an effect.
 */
#include "dressup/sparkles.h"

#include "dressup/sparkle_points.h"
#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

struct Span {
    float shortest;
    float longest;

    // Equal ends are returned without a draw, so {4, 4} gives exactly 4.
    float draw() const { return shortest == longest ? shortest : random::between(shortest, longest); }
};

// `Dark` sets no opacity of its own: the sparkle keeps what `addLoopingSparkle` gave it.
enum class Start { Lit, Dark, Random };

/// How the sparkles of one list come and go.
struct Programme {
    Start start;
    std::optional<float> flashStep;  ///< At first they flash in turn, this far apart.
    Span dark;
    Span lit;
};

constexpr Programme kBackground{Start::Random, 0.3f, {5, 7}, {1, 3}};
constexpr Programme kBar{Start::Lit, std::nullopt, {3, 5}, {4, 4}};
constexpr Programme kShelf{Start::Dark, std::nullopt, {2, 10}, {4, 4}};
constexpr Programme kDress{Start::Random, 0.4f, {5, 7}, {1, 3}};
constexpr Programme kAccessory{Start::Lit, 0.3f, {2, 3}, {1, 2}};

constexpr int kDressSparkleCount = 25;

/// Makes the sparkles of one list.
class SparkleList {
public:
    explicit SparkleList(const Programme& programme) : programme_(programme) {}

    std::vector<Node*> strew(Node* parent, const Points& points, float scale = 1) {
        std::vector<Node*> sparkles;
        if (!parent) return sparkles;
        for (const Point point : points) {
            Node* sparkle = sparkles.emplace_back(addLoopingSparkle(parent, point));
            sparkle->setScale(scale);
            start(sparkle);
        }
        return sparkles;
    }

private:
    void start(Node* sparkle) {
        if (programme_.start == Start::Lit) sparkle->setOpacity(255);
        if (programme_.start == Start::Random) sparkle->setOpacity(random::below(256));
        if (programme_.flashStep) {
            sparkle->run(sequence(wait(flashDelay_), fadeIn(0.3f), fadeOut(0.5f)));
            // Carried on from one `strew` to the next, so that a list spread over several pictures
            // flashes as one wave: with a step of 0.3 its sparkles wait 0, 0.3, 0.6 seconds and so
            // on.
            flashDelay_ += *programme_.flashStep;
        }
        // Drawn ahead of the call, as C++ does not fix the order in which arguments are evaluated.
        // The dark time thus takes its random number before the lit time.
        const float dark = programme_.dark.draw();
        sparkle->run(blink(dark, 0.2f, programme_.lit.draw(), 1));
    }

    // Held by reference, so a programme must outlive its list, as the constants above do.
    const Programme& programme_;
    float flashDelay_ = 0;
};

void layOut(const std::vector<Node*>& sparkles, const Points& points) {
    // With 25 sparkles and 11 points, the first 11 are placed and the other 14 parked. Points
    // beyond the number of sparkles have no effect.
    for (std::size_t i = 0; i < sparkles.size(); ++i) sparkles[i]->setPosition(i < points.size() ? points[i] : kParked);
}

}  // namespace

void setBgGlitter(Sprite* background) {
    const Points points{{338, 95},  {403, 313}, {399, 271}, {432, 241}, {339, 251}, {376, 231}, {476, 264}, {447, 292},
                        {611, 716}, {612, 677}, {610, 634}, {610, 591}, {611, 552}, {611, 465}, {611, 424}, {612, 382},
                        {856, 689}, {896, 671}, {914, 536}, {933, 697}, {903, 621}, {949, 629}, {896, 617}, {895, 352}};
    SparkleList(kBackground).strew(background, points);
}

void setMainPanelGlitter(const CategoryBar& bar) {
    SparkleList list(kBar);
    list.strew(bar.icon(Hair), {{126, 69}, {61, -4}});
    list.strew(bar.panel(), {Point{113, 355}});
    list.strew(bar.icon(Dress), {{51, 150}, {115, -15}});
    list.strew(bar.icon(Ear), {{28, 67}, {111, 22}});
    list.strew(bar.lowerArrow(), {{74, -9}, {18, -32}});
    list.strew(bar.upperArrow(), {{18, -32}, {74, -9}});
    list.strew(bar.icon(Neck), {{50, 10}, {94, 16}});
    list.strew(bar.icon(Hand), {{30, 25}, {67, 49}});
    list.strew(bar.icon(Footwear), {{80, 62}, {26, -12}, {103, 1}});
    list.strew(bar.panel(), {{165, 130}, {165, 130}});
}

void setSubPanelGlitter(const ItemShelf& shelf) {
    SparkleList list(kShelf);
    for (int item = 1; const DressSparkles& dress : sparklesOfDresses()) {
        // As children of the thumbnail these scale with it, so one that is put away hides its
        // sparkles too. For a dress without a thumbnail the parent is null and nothing is made.
        list.strew(shelf.thumbnail(Dress, item++), dress.onThumbnail);
    }
    for (std::size_t i = 0; i < kAccessories.size(); ++i) {
        for (int item = 1; const Points& points : sparklesOfChosenGirl().onThumbnails[i]) {
            list.strew(shelf.thumbnail(kAccessories[i], item++), points);
        }
    }
}

void GirlGlitter::setDressGlitter(const DressedGirl& girl) {
    // All start parked, and the update below places them. Meant for one call per picture: another
    // would add 25 more and forget the first ones.
    sparkles_[Dress] = SparkleList(kDress).strew(girl.picture(Dress), Points(kDressSparkleCount, kParked), 0.8f);
    UpdateDressGlitter(wornItem(Dress));
}

void GirlGlitter::setGlitterOnCharacterAccesories(const DressedGirl& girl) {
    SparkleList list(kAccessory);
    const auto strew = [&](Category category, const Points& points, float scale) {
        sparkles_[category] = list.strew(girl.picture(category), points, scale);
    };
    // The number of points matters beyond their values, as it fixes how many sparkles the category
    // has from now on. The places themselves hold until an item from 1 to 3 is worn.
    strew(Neck, {{22, 2}, kParked}, 0.5f);
    strew(Hand, {{7, 3}, {18, -4}}, 0.4f);
    strew(Footwear, {{9, -7}, {32, 36}, {9, 39}}, 0.4f);
    strew(HeadTop, {Point{4, 6}}, 0.4f);
    strew(Ear, {kParked, kParked}, 0.4f);
    UpdateCharacterGlitter();
}

void GirlGlitter::UpdateDressGlitter(int dress) {
    if (dress == kNoItem) return layOut(sparkles_[Dress], sparklesOfChosenGirl().onOwnOutfit);
    const std::vector<DressSparkles>& dresses = sparklesOfDresses();
    layOut(sparkles_[Dress], dress >= 1 && dress <= std::ssize(dresses) ? dresses[dress - 1].onDress : Points{});
}

void GirlGlitter::UpdateCharacterGlitter() {
    for (std::size_t i = 0; i < kAccessories.size(); ++i) {
        const int item = wornItem(kAccessories[i]);
        // Without such an item the sparkles stay where they were last put.
        if (item < 1 || item > kShelvedItems) continue;
        layOut(sparkles_[kAccessories[i]], sparklesOfChosenGirl().onAccessories[i][item - 1]);
    }
}

}  // namespace mq::dressup
