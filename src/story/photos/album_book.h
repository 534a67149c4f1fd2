#pragma once

#include <array>
#include <optional>

#include "shell/toolkit/game_layer.h"
#include "story/photos/album_page.h"

namespace mq::story {

/// The album's pages and their turning: by a drag, by the two arrows, and by itself when it opens. The last page is
/// the cover, so turning forward counts down.
class AlbumBook : public Layer {
public:
    static constexpr int kPageCount = 7;

    /// The arrows go on `scene`, whose touches are off while a page turns by itself.
    AlbumBook(GameLayer& scene, const std::string& samplePhoto);

    /// Offers the photo to the two pages that lie open, and tells which side took it.
    std::optional<AlbumPage::Side> takePhoto(const Touch& touch, const std::string& photo);

    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);

    /// Both turn page after page, from `from` until `to` has been laid.
    void Next_Jump(int from, int to) { startTurning(Way::Left, from, to); }
    void Prev_Jump(int from, int to) { startTurning(Way::Right, from, to); }

private:
    enum class Way { Left, Right };

    void Create_BookPage(const std::string& samplePhoto);
    void setObjects(const std::string& samplePhoto);
    void step();
    void startTurning(Way way, int from, int to);
    void takeUp(int page, Way way);
    void stepAutoTurn();
    void turnNextPage();
    void reset_NextOn() { autoTurn_ = Way::Left; }
    void reset_PrevOn() { autoTurn_ = Way::Right; }
    void stepSettling();
    void comeToRest(float touchDelay);
    // Each shows its arrow if there is a page to turn that way, and hides it if not.
    void Enable_Next();
    void Enable_Prev();
    bool pressArrow(const Touch& touch, Sprite* arrow, const char* sound);

    // The pages on top of the two stacks.
    int leftPage() const { return kPageCount - 1 - spread_; }
    int rightPage() const { return leftPage() - 1; }

    GameLayer& scene_;
    std::array<AlbumPage*, kPageCount> pages_{};
    Sprite* rightArrow_ = nullptr;
    Sprite* leftArrow_ = nullptr;

    int spread_ = -1;            ///< The double page that lies open, from 0; -1 while the cover is shut.
    std::optional<int> active_;  ///< The page that is in the air.
    std::optional<Way> settling_;
    std::optional<Way> autoTurn_;  ///< Also empty in the pause between two pages.
    int turnPage_ = kPageCount - 1;
    int stopPage_ = kPageCount - 1;
    std::optional<int> grabbed_;
    Point grabbedAt_;
};

}  // namespace mq::story
