#pragma once

#include <array>
#include <optional>

#include "platform/audio/audio.h"
#include "shell/overlays/hint_animation.h"
#include "story/photos/restyle_panel.h"
#include "story/photos/studio_set.h"

namespace mq::story {

/// Changing the girl's outfit and the set: a panel of categories, each of which opens a panel of items.
class Restyle {
public:
    enum Category { LongDresses, Tops, Bottoms, Sandals, Walls, Curtains, kCategoryCount };
    enum class Voice { None, DressMeUp, Background };

    /// Adds the panels to the scene.
    Restyle(Layer& scene, StudioSet& set, HintAnimation& hint);

    void touch(const Touch& touch);
    void MainPanel_OUT() { categories_->slideOut(); }

private:
    void Create_MainPanel();
    void open(Category category);
    void close(Category category);
    void pick(Category category, int item);
    void wear(Category category, int number);
    Point starOrigin(Category category) const;
    void PlayToolVocal(Voice voice);

    Layer& scene_;
    StudioSet& set_;
    HintAnimation& hint_;
    RestylePanel* categories_ = nullptr;
    std::array<RestylePanel*, kCategoryCount> panels_{};
    std::optional<Category> open_;
    audio::SoundId toolVoice_ = 0;
};

}  // namespace mq::story
