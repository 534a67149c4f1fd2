/*
 * Draws the girl from sprites at fixed depths and swaps their images as items go on and off.
 * createCharacter has to run first, since putOn and takeOff use the sprites it makes. It turns
 * most accessory numbers in the look array into picture numbers through the girl's remaps, whereas
 * a tapped number is used as it is, but for the earrings of a girl with tapsRemapEar. The dress
 * brings two more sprites along, one behind the body and one in front, and they change with it.
 */
#include "dressup/dressed_girl.h"

#include "dressup/face.h"
#include "platform/files/files.h"
#include "shell/toolkit/toolkit.h"

namespace mq::dressup {
namespace {

// Higher numbers are drawn over lower ones. The front body lies over the dress and the necklace,
// and the head, back hair and second dress lie behind the body.
enum Z : int { Behind = 0, Body = 1, OnFeet = 3, OnBody = 4, FrontBody = 5, OnHand = 6, OnHead = 7, OnHair = 8 };

constexpr std::array<Point, ItemShelf::kTappableItems> kDressPositions{{{561, 365},
                                                                        {563, 363},
                                                                        {563, 360},
                                                                        {562, 363},
                                                                        {562, 364},
                                                                        {564, 365},
                                                                        {552, 372},
                                                                        {562, 366},
                                                                        {558, 368},
                                                                        {555, 369}}};

// Guards the tables that are read at item - 1: kNoItem would otherwise read entry -2.
bool isShelved(int item) { return item >= 1 && item <= kShelvedItems; }

}  // namespace

DressedGirl::DressedGirl(const GirlTable& girl) : girl_(girl) { setX(-129); }

// Neck item 2 of the African girl gives "African_Used_5_2.png". Dresses are not named this way, as
// all the girls share their pictures.
std::string DressedGirl::imageOf(Category category, int item) const {
    return getFormatedString("%sUsed_%d_%d.png", girl_.prefix, numberOf(category), item);
}

// Building ----------------------------------------------------------------------------------------------------------

void DressedGirl::createCharacter(ItemShelf& shelf) {
    createBody();
    createHair(shelf);
    createAccessory(HeadTop, OnHair, girl_.remaps.headTop, shelf);
    createDress(shelf);
    createEarrings(shelf);
    createAccessory(Neck, OnBody, girl_.remaps.neck, shelf);
    createAccessory(Hand, OnHand, {}, shelf);
    createAccessory(Footwear, OnFeet, {}, shelf);
    // Moves the sprite made just above, if the girl has a point for each pair. For kNoItem it
    // stays at the place from girl_.worn.
    placeFootwear(girl_.footwearOnArrival, wornItem(Footwear));
    addFace(*this, girl_);
}

void DressedGirl::createBody() {
    createSprite(this, "DropShadow.png", {560, 133}, Behind)->setScale(0.5f, 0.7f);
    createSprite(this, getFormatedString("%sCharacter_1.png", girl_.prefix), {580, 422}, Body);
    // Gets its picture and place only in createDress, through showFrontBodyFor.
    frontBody_ = addAt<Sprite>(FrontBody);
    createSprite(this, getFormatedString("%sCharacter_3.png", girl_.prefix), girl_.head, Behind);
}

void DressedGirl::createHair(ItemShelf& shelf) {
    const int item = wornItem(Hair);
    const bool exists = files::exists(imageOf(Hair, item));
    // A number without a picture falls back to style 2, and then nothing is marked on the shelf.
    pictures_[Hair] = createSprite(this, imageOf(Hair, exists ? item : kLongHair), girl_.worn[Hair], OnHead);
    if (exists) shelf.mark(Hair, item);
    // Leaves backHair_ null, which chooseHair tests for.
    if (!girl_.backHair) return;
    backHair_ = createSprite(this, imageOf(Hair, 11 * kLongHair), *girl_.backHair, Behind);
    backHair_->setVisible(girl_.layeredHair || item == kLongHair);
    if (girl_.layeredHair) placeLayeredHair(girl_.layeredHair->onArrival, item);
}

void DressedGirl::createDress(ItemShelf& shelf) {
    pictures_[Dress] = addAt<Sprite>(OnBody);
    secondDress_ = addAt<Sprite>(Behind);
    // Her own outfit goes on first, so kNoItem needs nothing more and a chosen dress simply
    // replaces it.
    showOwnOutfit(girl_.ownOutfit.secondOnArrival);
    const int item = wornItem(Dress);
    if (item == kNoItem) return;
    setSelectedDress(item - 1);
    shelf.mark(Dress, item);
}

// The sprite is made even when nothing is worn: kNoItem passes the remap unchanged and gives
// picture 1, hidden, so that putOn has a sprite to change. The shelf is marked with the translated
// number. With the African head tops, a stored 1 becomes 3, so picture 3 is shown and thumbnail 3
// is marked.
void DressedGirl::createAccessory(Category category, int zOrder, const Remap& remap, ItemShelf& shelf) {
    const int item = remap(wornItem(category));
    const bool exists = item >= 1 && files::exists(imageOf(category, item));
    pictures_[category] = createSprite(this, imageOf(category, exists ? item : 1), girl_.worn[category], zOrder);
    // For a number without a picture she wears the first item, but no earrings.
    pictures_[category]->setVisible(category == Ear ? exists : item >= 1);
    if (exists) shelf.mark(category, item);
}

void DressedGirl::createEarrings(ItemShelf& shelf) {
    if (girl_.secondEar) {
        secondEar_ = addAt<Sprite>(OnHead);
        secondEar_->setPosition(*girl_.secondEar);
        secondEar_->setFlippedX(true);  // So that a pack's earring need not hang in the middle of its picture.
    }
    createAccessory(Ear, OnHead, girl_.remaps.ear, shelf);
    if (girl_.earsOnlyWithHair) {
        // Replaces the visibility that createAccessory set, and so must come before matchSecondEar
        // copies it. This holds on arrival only; putOn shows earrings with any hair.
        pictures_[Ear]->setVisible(wornItem(Hair) == *girl_.earsOnlyWithHair && wornItem(Ear) >= 1);
    }
    matchSecondEar();
}

// Changing ----------------------------------------------------------------------------------------------------------

void DressedGirl::putOn(Category category, int item) {
    if (category == Hair) return chooseHair(item);
    if (category == Dress) return setSelectedDress(item - 1);
    // For the Chinese girl a tap on earring 1 shows picture 2, and a tap on 2 shows picture 1.
    const bool remapped = category == Ear && girl_.tapsRemapEar;
    pictures_[category]->setImage(imageOf(category, remapped ? girl_.remaps.ear(item) : item));
    pictures_[category]->setVisible(true);
    if (category == Ear) matchSecondEar();
    if (category == Footwear) placeFootwear(girl_.footwearWhenChosen, item);
}

void DressedGirl::takeOff(Category category) {
    // A dress is not hidden but exchanged for her own outfit. Other categories keep their last
    // image and are only hidden, so putOn has to show them again.
    if (category == Dress) return setDefaultDress();
    pictures_[category]->setVisible(false);
    if (category == Ear) matchSecondEar();
}

void DressedGirl::chooseHair(int item) {
    pictures_[Hair]->setImage(imageOf(Hair, item));
    if (girl_.layeredHair) {
        placeLayeredHair(girl_.layeredHair->whenChosen, item);
    } else if (backHair_) {
        backHair_->setVisible(item == kLongHair);
    }
}

// A girl with layeredHair must have a backHair point too, because backHair_ is used here without a
// test. Style 3 takes entry 2 of the points and back picture 33.
void DressedGirl::placeLayeredHair(const std::array<HairPoints, kShelvedItems>& points, int item) {
    if (!isShelved(item)) return;
    pictures_[Hair]->setPosition(points[item - 1].front);
    backHair_->setPosition(points[item - 1].back);
    backHair_->setImage(imageOf(Hair, 11 * item));  // A back picture has its style's digit twice.
}

void DressedGirl::placeFootwear(const std::optional<PointPerItem>& points, int item) {
    if (points && isShelved(item)) pictures_[Footwear]->setPosition((*points)[item - 1]);
}

// Has to run after each change to the first earring, since the second one copies its image and
// visibility.
void DressedGirl::matchSecondEar() {
    if (!secondEar_) return;
    secondEar_->setImage(pictures_[Ear]->image());
    secondEar_->setVisible(pictures_[Ear]->visible());
}

void DressedGirl::setSelectedDress(int index) {
    const int dress = index + 1;
    pictures_[Dress]->setImage(getFormatedString("Dress_Used_%d.png", dress));
    // A number outside the table throws here: dress 0 gives index -1, which turns into a huge
    // unsigned one. During the build this ends createCharacter before earrings, necklace, hand,
    // footwear and face are made.
    const Point position = kDressPositions.at(index);
    pictures_[Dress]->setPosition(position);

    // The back part repeats the dress number, so dress 3 looks for "Dress_Used_33.png". Without
    // such a file the sprite is hidden and keeps its old image.
    const std::string second = getFormatedString("Dress_Used_%d%d.png", dress, dress);
    secondDress_->setVisible(files::exists(second));
    if (secondDress_->visible()) secondDress_->setImage(second);
    secondDress_->setPosition(position);
    showFrontBodyFor(dress);
}

void DressedGirl::setDefaultDress() { showOwnOutfit(girl_.ownOutfit.secondWhenPutBack); }

void DressedGirl::showOwnOutfit(bool withSecond) {
    pictures_[Dress]->setImage(girl_.ownOutfit.dress);
    pictures_[Dress]->setPosition(girl_.worn[Dress]);
    secondDress_->setImage(girl_.ownOutfit.second);
    secondDress_->setPosition(girl_.worn[Dress]);
    secondDress_->setVisible(withSecond);
    showFrontBodyFor(kNoItem);
}

// A dress without a special picture for this girl, and kNoItem, give her usual front body. Dress 8
// gives the Russian girl "Russian_Character_2222.png", but a girl whose entry is empty keeps
// "Character_2" with her prefix.
void DressedGirl::showFrontBodyFor(int dress) {
    std::optional<Placed> special;
    if (dress == 1) special = girl_.frontBodyForDress1;
    if (dress == 3 || dress == 8) special = girl_.frontBodyForDresses3And8;
    frontBody_->setImage(special ? special->image : getFormatedString("%sCharacter_2.png", girl_.prefix));
    frontBody_->setPosition(special ? special->position : girl_.frontBody);
}

}  // namespace mq::dressup
