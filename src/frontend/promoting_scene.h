#pragma once

#include "platform/render/sprite.h"
#include "shell/toolkit/game_layer.h"

namespace mq {

/// The cross-promotion that the title screen and the level map both carry.
class PromotingScene : public GameLayer {
public:
    /// Moves the banner on to the next of the Java side's images.
    void RefreshMoreBTN();

protected:
    void addMoreAppsButton();
    /// Parked, so no tap reaches it.
    void addMoreGamesButton(int zOrder);
    /// Hidden, and without an image until it is refreshed.
    void addBanner(Point position);

    void openBannerLinkIfHit(const Touch& touch);
    bool pressMoreGames(const Touch& touch);

private:
    Sprite* moreGames_ = nullptr;
    Sprite* banner_ = nullptr;
    std::size_t bannerIndex_ = 0;
};

}  // namespace mq
