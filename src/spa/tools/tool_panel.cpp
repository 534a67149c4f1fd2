/*
 * Lays out shelves and tool icons off to the left, slides them in, and marks by colour whose turn
 * it is: a white icon can be taken, a tinted one cannot. Each tool has an icon with a tick in the
 * panel and a separate held picture in the scene, which is parked while not in use. Tools are
 * grouped in pages of four, one for each shelf.
 */
#include "spa/tools/tool_panel.h"

#include <algorithm>

#include "shell/toolkit/toolkit.h"
#include "spa/tools/spa_scene.h"

namespace mq::spa {
namespace {

constexpr Point kSlide{500, 0};
constexpr std::array kShelfHeights{667, 511, 355, 199};
constexpr std::size_t kPageSize = kShelfHeights.size();
constexpr SlideSound kIconEntry{"object entry.mp3"};

}  // namespace

ToolPanel::ToolPanel(Node& scene, const PanelLayout& layout) : scene_(scene), heardIcons_(layout.heardIcons) {
    if (state.isIphone5) setX(layout.x);
    const Point inset{layout.inset, 0};
    backing_ = createSprite(this, "Side_Panel.png", Point{-377, 345} - inset);
    backing_->setFlippedX(true);
    for (const int y : kShelfHeights) shelves_.push_back(createSprite(this, "Panel_shelf.png", Point{-429, y} - inset));

    for (const auto& [look, place] : layout.tools) {
        // The icon starts 500 to the left of its place, and PanelEntry brings it in; the stored
        // `place` is the end point, which flights and stars aim at.
        Sprite* icon = createSprite(this, look.icon, place - inset - kSlide);
        icon->setColor(kUnavailableTint);
        // Icons from the fifth on wait at scale 0 until growPage opens their page.
        if (tools_.size() >= kPageSize) icon->setScale(0);
        Sprite* tick = createSprite(icon, "Img_Right_Mark.png", icon->middle() + look.tick, 10);
        tick->setVisible(false);
        Sprite* held = createSprite(&scene, look.held, kParked, kToolZ);
        held->setAnchor(look.anchor);
        tools_.push_back({icon, tick, held, place - inset, look.hold});
    }
    // The layout must hold at least one tool, since the first is made ready here.
    icon(0)->setColor(kWhite);
    ScaleInOutEffect(icon(0));
}

void ToolPanel::PanelEntry() {
    backing_->run(sequence(wait(0.2f), slideBy(0.5f, kSlide, kPanelEntry)));
    for (Sprite* shelf : shelves_) shelf->run(sequence(wait(0.2f), slideBy(0.5f, kSlide)));
    for (int i = 0; i < std::ssize(tools_); ++i) {
        // The icons come in turn: icon 0 starts at 1.5 s, icon 3 at 2.1 s, landing at 2.6 s.
        icon(i)->run(sequence(wait(1.5f + 0.2f * i),
                              i < heardIcons_ ? slideBy(0.5f, kSlide, kIconEntry) : slideBy(0.5f, kSlide)));
    }
}

std::optional<int> ToolPanel::whiteIconAt(const Touch& touch) const {
    for (int i = 0; i < std::ssize(tools_); ++i) {
        // Red alone is compared, so kUnavailableTint has to differ from white in red, and an icon
        // that is fading to white answers only once its red is full.
        if (touch.hits(icon(i)) && icon(i)->color().r == kWhite.r) return i;
    }
    return std::nullopt;
}

void ToolPanel::replaceHeld(int tool, const std::string& image, Point position) {
    // Fetch held() again after a call, as the picture it gave before has left the scene.
    held(tool)->removeFromParent();
    tools_[tool].held = createSprite(&scene_, image, position, kToolZ);
}

Action ToolPanel::flightHome(int tool, Point offset) const {
    // The flight takes 0.3 s, just inside the 0.32 s of kReturnLock.
    return sequence(moveTo(0.3f, tools_.at(tool).place + offset), place(kParked));
}

void ToolPanel::showIconAfter(int tool, float delay) { icon(tool)->run(sequence(wait(delay), show())); }

void ToolPanel::flyStar(int tool, Point from, float delay) {
    Star_Particle(&scene_, delay, from, tools_.at(tool).place, tools_[tool].tick, 10);
}

void ToolPanel::passOn(int tool, float delay) {
    tintAfter(icon(tool), delay, kUnavailableTint);
    // The last tool has no successor, so it only loses its white.
    if (tool + 1 < std::ssize(tools_)) tintAfter(icon(tool + 1), delay, kWhite);
}

std::span<const ToolPanel::Tool> ToolPanel::toolsOf(int page) const {
    // With six tools, page 0 gives four and page 1 the last two; `page * kPageSize` must not
    // exceed the number of tools, as subspan requires.
    const auto rest = std::span(tools_).subspan(page * kPageSize);
    return rest.first(std::min(kPageSize, rest.size()));
}

void ToolPanel::shrinkPage(int page, float delay) {
    for (const Tool& tool : toolsOf(page)) tool.icon->run(sequence(wait(delay), eased(Ease::BackIn, scaleTo(0.3f, 0))));
}

void ToolPanel::growPage(int page, float delay) {
    for (const Tool& tool : toolsOf(page))
        tool.icon->run(sequence(wait(delay), eased(Ease::BackOut, scaleTo(0.3f, 1))));
}

void tintAfter(Node* icon, float delay, Color colour) { icon->run(sequence(wait(delay), tintTo(0.3f, colour))); }

}  // namespace mq::spa
