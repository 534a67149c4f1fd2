/*
 * Builds the left-hand panel off the screen and slides it in when asked. Entry k of kCategories,
 * items_ and ticks_ belongs to one kind, so press and tickOff can go from one to another by index.
 * A tick's opacity doubles as the record that its kind has been used, which allTicked reads.
 */
#include "party/drink/category_panel.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"

namespace mq::party {
namespace {

struct Category {
    Stock kind;
    float shelfY;
    float itemY;
};

constexpr Category kCategories[] = {
    {Stock::Straws, 540, 609}, {Stock::Stickers, 403, 474}, {Stock::StrawStickers, 266, 339}};
constexpr Point kTravel{500, 0};

}  // namespace

CategoryPanel::CategoryPanel(float sideOffset) {
    const auto offScreen = [&](float x, float y) { return Point{x - sideOffset, y} - kTravel; };
    furniture_.push_back(createSprite(this, "DMV_Panel.png", offScreen(94, 425)));
    for (const Category& category : kCategories) {
        furniture_.push_back(createSprite(this, "DMV_PanelShelf.png", offScreen(106, category.shelfY)));
        const std::string image = getFormatedString("JMV_PanelItem%d.png", static_cast<int>(items_.size()));
        items_.push_back(createSprite(this, image, offScreen(106, category.itemY), 1));

        // The tick doesn't slide, so kTravel is added back to put it where the item will come to
        // rest.
        Sprite* tick =
            createSprite(this, "Img_Right_Mark.png", items_.back()->position() + kTravel + Point{20, -20}, 1);
        tick->setScale(0);
        tick->setOpacity(0);
        ticks_.push_back(tick);
    }
    // A spare that is heard sliding in, but never seen.
    items_.push_back(createSprite(this, "JMV_PanelItem3.png", offScreen(106, 613)));
    items_.back()->setScale(0);
}

// The slides are relative, so a second call would push the panel another 500 units.
void CategoryPanel::slideIn() {
    for (Sprite* piece : furniture_) piece->run(sequence(wait(0.2f), slideBy(0.5f, kTravel)));
    for (int k = 0; Sprite * item : items_) {
        item->run(sequence(wait(1.5f + 0.2f * k++), slideBy(0.5f, kTravel, {kObjectEntry.file})));
    }
}

std::optional<Stock> CategoryPanel::press(const Touch& touch) {
    for (std::size_t k = 0; k < std::size(kCategories); ++k) {
        // An item that is still sliding or bouncing is passed over, and the spare lies beyond the
        // loop's end.
        if (items_[k]->runsAction() || !pressLatched(touch, items_[k])) continue;
        for (Sprite* item : items_) item->setOpacity(item == items_[k] ? kPressedOpacity : kReadyOpacity);
        BouncingJelly(items_[k]);
        TapSound();
        return kCategories[k].kind;
    }
    return std::nullopt;
}

Sprite* CategoryPanel::tickOff(Stock kind) {
    // The kind has to be in kCategories: Fruit, for one, would give index 3, past the last tick.
    Sprite* tick = ticks_[std::ranges::find(kCategories, kind, &Category::kind) - kCategories];
    if (tick->opacity() == 0) {
        tick->setOpacity(kReadyOpacity);
        BouncingJelly(tick);
    }
    return tick;
}

bool CategoryPanel::allTicked() const {
    return std::ranges::all_of(ticks_, [](const Sprite* tick) { return tick->opacity() == kReadyOpacity; });
}

}  // namespace mq::party
