/*
 * Supplies the promotion buttons and the banner that a derived scene adds while it is built and
 * tests in its touch handler; bannerIndex_ ties the picture shown to the link opened.
 */
#include "frontend/promoting_scene.h"

#include "platform/java/host.h"
#include "shell/app/links.h"
#include "shell/overlays/more_app_button.h"
#include "shell/toolkit/toolkit.h"

namespace mq {

void PromotingScene::addMoreAppsButton() { addAt<MoreAppBTNCommon>(100, Point{kCanvas.width - 60, 70}); }

void PromotingScene::addMoreGamesButton(int zOrder) {
    moreGames_ = createSprite(this, "MoreAppBtn.png", kParked, zOrder);
}

void PromotingScene::addBanner(Point position) {
    banner_ = addAt<Sprite>(100);
    banner_->setPosition(position);
    banner_->setAnchor({1, 0});
    banner_->setVisible(false);
}

void PromotingScene::RefreshMoreBTN() {
    const auto& images = state.MoreAppBTNImgPath;
    // Steps before showing: with three images the calls give 1, 2, 0, and with none the index
    // falls back to 0. addBanner must have run before a call that finds an image.
    bannerIndex_ = bannerIndex_ + 1 < images.size() ? bannerIndex_ + 1 : 0;
    if (!images.empty()) banner_->setImage(images[bannerIndex_]);
}

void PromotingScene::openBannerLinkIfHit(const Touch& touch) {
    if (touch.hits(banner_) && bannerIndex_ < state.MoreAppBTNImgUrl.size())
        host().openUrl(state.MoreAppBTNImgUrl[bannerIndex_]);
}

bool PromotingScene::pressMoreGames(const Touch& touch) {
    if (!touch.hits(moreGames_)) return false;
    TapEffect(moreGames_);
    after(1, [] { openLink(Link::DeveloperPage); });
    return true;
}

}  // namespace mq
