#pragma once

#include <vector>

#include "dressup/category_bar.h"
#include "dressup/dressed_girl.h"

// The sparkles glint without a pause and fade in and out, each in a rhythm of its own. All are made with the scene, as
// children of what they decorate; what was never built gets none.
namespace mq::dressup {

void setBgGlitter(Sprite* background);
void setMainPanelGlitter(const CategoryBar& bar);
void setSubPanelGlitter(const ItemShelf& shelf);

/// The sparkles that follow what the girl wears. Those that an item does not need are parked.
class GirlGlitter {
public:
    void setDressGlitter(const DressedGirl& girl);
    void setGlitterOnCharacterAccesories(const DressedGirl& girl);

    /// `kNoItem` is her own outfit.
    void UpdateDressGlitter(int dress);
    void UpdateCharacterGlitter();

private:
    PerCategory<std::vector<Node*>> sparkles_;
};

}  // namespace mq::dressup
