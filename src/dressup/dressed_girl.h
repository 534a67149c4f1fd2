#pragma once

#include <string>

#include "dressup/item_shelf.h"

namespace mq::dressup {

/// The girl, as a stack of pictures. She reads the look array once, when she is built, and never writes it.
class DressedGirl : public Layer {
public:
    explicit DressedGirl(const GirlTable& girl);

    /// Builds her in what the look array holds, and marks those items on the shelf. A dress number that has no place
    /// throws `std::out_of_range`, and leaves her half built.
    void createCharacter(ItemShelf& shelf);

    // For a girl who was built to the end.
    void putOn(Category category, int item);
    void takeOff(Category category);
    void HideTemp() { pictures_[Hair]->setVisible(false); }

    /// Null if the build did not reach it.
    Sprite* picture(Category category) const { return pictures_[category]; }

private:
    void createBody();
    void createHair(ItemShelf& shelf);
    void createDress(ItemShelf& shelf);
    void createAccessory(Category category, int zOrder, const Remap& remap, ItemShelf& shelf);
    void createEarrings(ItemShelf& shelf);

    void chooseHair(int item);
    void placeLayeredHair(const std::array<HairPoints, kShelvedItems>& points, int item);
    void placeFootwear(const std::optional<PointPerItem>& points, int item);
    void matchSecondEar();
    /// Counts from 0.
    void setSelectedDress(int index);
    void setDefaultDress();
    void showOwnOutfit(bool withSecond);
    void showFrontBodyFor(int dress);
    std::string imageOf(Category category, int item) const;

    const GirlTable& girl_;
    PerCategory<Sprite*> pictures_{};
    Sprite* frontBody_ = nullptr;
    Sprite* backHair_ = nullptr;
    Sprite* secondDress_ = nullptr;
    Sprite* secondEar_ = nullptr;
};

}  // namespace mq::dressup
