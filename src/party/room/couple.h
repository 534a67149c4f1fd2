#pragma once

#include "platform/skeleton/skeleton.h"

namespace mq::party {

/// The girl and the designer at their table. For the announcement they give way to doubles that stand in the room and
/// zoom with it: he on the stage, and she seen from behind.
class Couple : public Node {
public:
    explicit Couple(Node* room);

    void girlTalks(float seconds);
    void designerTalks(float seconds);
    void takeDrinks();

    void goToStage();
    void startAnnouncing();
    /// Once he has finished what he is doing.
    void announceAgain();
    void stopAnnouncingAfter(float seconds);
    void returnToTable();

private:
    /// Leaves the girl from behind with her own body and hair alone.
    void HideAll();
    void IdleAnimation();
    const char* LipsingAnimGirl() const;
    const char* LipsingAnimManager() const;

    Skeleton* girl_;
    Skeleton* designer_;
    Skeleton* girlFromBehind_;
    Skeleton* designerOnStage_;
    bool haveDrinks_ = false;
};

}  // namespace mq::party
