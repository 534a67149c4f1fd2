/*
 * Builds the girl from separate pictures, once in close-up and once with her shoulders, and hands
 * the caller pointers to the parts that the steps change. For each part a table gives one position
 * per girl, and chosen picks the entry for the current one. Pictures are added from back to front,
 * so the order of the calls is the order of the layers. Parts that are needed later are created at
 * once, but hidden or at opacity 0.
 */
#include "spa/face/girl_views.h"

#include "shell/toolkit/toolkit.h"
#include "spa/tools/blinks.h"

namespace mq::spa {
namespace {

// A picture that every girl has in her own version, at a place of her own. The two are kept
// together so that one call can add it.
struct Feature {
    const char* image;  ///< With the girl's number.
    PerGirl<Point> places;
};

// clang-format off
constexpr PerGirl<Point> kCentred{kCentre, kCentre, kCentre, kCentre, kCentre};

// Back hair does not follow the girl's number, so it needs a table of its own. Only the second and
// fourth girl show any in this view, with pictures 2 and 4. The others still load picture 2, but
// it is parked.
constexpr PerGirl<int> kZoomBackHairNumbers{2, 2, 2, 4, 2};
constexpr PerGirl<Point> kZoomBackHair{{kParked, {508, 310}, kParked, {521, 251}, kParked}};
constexpr Feature kZoomWhitePart{"FSZ_CH_WhitePart%d.png",   {{{514, 467}, {514, 447}, {500, 450}, {513, 457}, {506, 454}}}};
constexpr Feature kZoomEyeBall  {"FSZ_CH_EyeBall%d.png",     {{{513, 466}, {513, 455}, {499, 454}, {514, 457}, {504, 453}}}};
constexpr Feature kZoomBody     {"FSZ_CH_Body%d.png",        kCentred};
constexpr Feature kZoomEyeShadow{"FSZ_CH_EyeShadow%d.png",   {{{515, 469}, {512, 463}, {499, 457}, {516, 460}, {506, 463}}}};
constexpr Feature kZoomEyeBrow  {"FSZ_CH_EyeBrow%d.png",     {{{514, 519}, {516, 502}, {501, 518}, {517, 512}, {509, 516}}}};
// The third girl's eye liner is parked, which spares the builder a special case: the sprite exists
// for her too.
constexpr Feature kZoomEyeLiner {"FSZ_CH_EyeLiner%d.png",    {{{514, 466}, {514, 455}, kParked,    {514, 458}, {505, 456}}}};
constexpr Feature kZoomLashes   {"FSZ_CH_EyeLashDraw%d.png", {{{514, 476}, {513, 454}, {500, 456}, {517, 460}, {506, 464}}}};
constexpr Feature kZoomLids     {"FSZ_CH_EyeBlink%d.png",    {{{515, 462}, {515, 448}, {499, 453}, {514, 454}, {505, 449}}}};
constexpr Feature kZoomLips     {"FSZ_CH_LipsNormal%d.png",  {{{515, 327}, {512, 306}, {499, 324}, {514, 315}, {502, 326}}}};
constexpr Feature kZoomHair     {"FSZ_CH_DurtyHair%d.png",   {{{506, 203}, {498, 267}, {412, 207}, {534, 282}, {522, 294}}}};

// Here the first girl has back hair as well, with picture 1. An entry matters only where the
// position below is not kParked.
constexpr PerGirl<int> kNormalBackHairNumbers{1, 2, 2, 4, 2};
constexpr PerGirl<Point> kNormalBackHair{{{390, 351}, {437, 361}, kParked, {422, 315}, kParked}};
constexpr Feature kNormalBackPart{"FSN_CH_BackPart%d.png", {{{531, 508}, {534, 503}, {530, 510}, {527, 506}, {533, 507}}}};
constexpr Feature kNormalEyeBall {"FSN_CH_EyeBall%d.png",  {{{529, 508}, {533, 504}, {530, 511}, {527, 507}, {531, 508}}}};
constexpr Feature kNormalBody    {"FSN_CH_Body%d.png",     kCentred};
constexpr Feature kNormalEyeBrow {"FSN_CH_EyeBrow%d.png",  {{{528, 550}, {533, 544}, {533, 563}, {525, 548}, {532, 555}}}};
constexpr Feature kNormalLips    {"FSN_CH_Lips%d.png",     {{{531, 403}, {531, 389}, {531, 406}, {527, 396}, {527, 406}}}};
constexpr Feature kNormalHair    {"FSN_CH_Hair_%d_1.png",  {{{403, 332}, {441, 354}, {398, 335}, {422, 315}, {397, 360}}}};
constexpr Feature kNormalLids    {"FSN_CH_EyeBlinkWithoutEyelesh%d.png",
                                  {{{526.98f, 509.79f}, {533, 500}, {531, 512}, {526, 504}, {531, 502}}}};
// clang-format on

struct Strand {
    // Holds %d for the girl's number; the digit after it tells the shapes of strand apart.
    const char* image;
    Point place;
};

// The places are shared by all girls. The first three strands use one shape at different heights,
// and the order is that of blownStrands, whose size must match.
constexpr std::array<Strand, 5> kStrands{{
    {"FSN_CH_Hair_Dryer_%d_1.png", {350, 499}},
    {"FSN_CH_Hair_Dryer_%d_1.png", {308, 249}},
    {"FSN_CH_Hair_Dryer_%d_1.png", {278, 175}},
    {"FSN_CH_Hair_Dryer_%d_2.png", {641, 400}},
    {"FSN_CH_Hair_Dryer_%d_3.png", {645, 337}},
}};

// Both picture and place depend on the chosen girl, so she must be known before a view is built.
Sprite* addFeature(Layer* view, const Feature& feature) {
    return createSprite(view, girlImage(feature.image), chosen(feature.places));
}

}  // namespace

// Also replaces the scene's background, which NormalCharacterCreate leaves as it is.
ZoomView ZoomCharacterCreate(SpaScene& scene) {
    scene.background()->setImage("FSZ_Bg.jpg");
    ZoomView view{};
    Layer* layer = view.layer = scene.add<Layer>();
    // getFormatedString is used instead of girlImage because the number comes from the table and
    // may differ from the girl's.
    createSprite(layer, getFormatedString("FSZ_CH_BackHair%d.png", chosen(kZoomBackHairNumbers)),
                 chosen(kZoomBackHair));
    addFeature(layer, kZoomWhitePart);
    view.eyeBall = addFeature(layer, kZoomEyeBall);
    // The body has to come after the white part and the eyeballs, which are seen through it, and
    // before the make-up that lies on the skin.
    addFeature(layer, kZoomBody);
    view.eyeShadow = addFeature(layer, kZoomEyeShadow);
    addFeature(layer, kZoomEyeBrow);
    addFeature(layer, kZoomEyeLiner);
    view.lashDrawing = addFeature(layer, kZoomLashes);
    // Added after the lashes, so the lids cover the eyes when a step shows them.
    view.closedEyes = addFeature(layer, kZoomLids);
    view.closedEyes->setVisible(false);
    view.lips = addFeature(layer, kZoomLips);
    view.hair = addFeature(layer, kZoomHair);
    return view;
}

NormalView NormalCharacterCreate(SpaScene& scene) {
    NormalView view{};
    Layer* layer = view.layer = scene.add<Layer>();
    createSprite(layer, getFormatedString("FSN_CH_BackHair%d.png", chosen(kNormalBackHairNumbers)),
                 chosen(kNormalBackHair));
    addFeature(layer, kNormalBackPart);
    view.eyeBall = addFeature(layer, kNormalEyeBall);
    addFeature(layer, kNormalBody);
    addFeature(layer, kNormalEyeBrow);
    addFeature(layer, kNormalLips);
    view.closedEyes = addFeature(layer, kNormalLids);
    view.closedEyes->setVisible(false);
    view.hair = addFeature(layer, kNormalHair);

    // At z-order 100 the strands stay over the hair, also over hair that addNextHair puts into the
    // same layer later.
    view.strandLayer = layer->addAt<Layer>(100);
    for (std::size_t i = 0; i < kStrands.size(); ++i) {
        view.blownStrands[i] = createSprite(view.strandLayer, girlImage(kStrands[i].image), kStrands[i].place);
        // Transparent rather than invisible, so a step can bring each strand in by its opacity.
        view.blownStrands[i]->setOpacity(0);
    }
    // The swing is run on the layer, so the five strands move as one and need no actions of their
    // own for it.
    view.strandLayer->run(swingBy(5, 0.2f));
    return view;
}

// Can be const because it changes the sprite and not the pointer to it.
void NormalView::shutEyes() const {
    closedEyes->setVisible(true);
    EyeBlink(closedEyes);
}

Sprite* NormalView::addNextHair(std::string_view imageFormat) const {
    // Taking the position of the present hair lets a step fade one into the other without a jump.
    // The format needs a %d: with "FSN_CH_Hair_%d_2.png", girl 3 gets "FSN_CH_Hair_3_2.png".
    Sprite* next = createSprite(layer, girlImage(imageFormat), hair->position());
    next->setOpacity(0);
    return next;
}

}  // namespace mq::spa
