#pragma once

#include "platform/render/progress_bar.h"
#include "platform/scene/layer.h"

namespace mq::party {

/// The glass in the middle of the counter: empty while it is chosen, and full while it is decorated.
class BigGlass : public Layer {
public:
    BigGlass();

    void setGlass(int glass);
    void putAway();
    void bringBack(Color juice);
    Point glassPosition() const { return back_->position(); }

    void setStraw(int straw);
    Point strawPosition() const { return straw_->position(); }
    /// Both give the sprite that shows the sticker.
    Sprite* setStrawSticker(int sticker);
    Sprite* addSticker(int sticker);

private:
    Sprite* back_;
    ProgressBar* juice_;
    Sprite* straw_;
    Sprite* front_;
    Sprite* strawSticker_;
    Layer* stickers_;
    int glass_ = 0;
};

}  // namespace mq::party
