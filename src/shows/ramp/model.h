#pragma once

#include <string>
#include <string_view>

#include "platform/skeleton/skeleton.h"
#include "shell/toolkit/girls.h"
#include "shows/ramp/cast.h"

namespace mq::shows {

/// Everyone on the ramp plays on this track.
inline constexpr int kRampTrack = 1;

/// Where a figure stands. The nearer she is, the larger.
struct Mark {
    Point position;
    float scale;
};

void standAt(Node* figure, Mark mark);
Action travelTo(float seconds, Mark mark);
/// Shows the figure, and fades it in from the opacity that it has.
void appear(Node* figure, float seconds);

/// The three animations of a walk, without a girl's prefix.
struct Gait {
    const char* start;
    const char* stride;
    const char* halt;
};

inline constexpr Gait kRampGait{"Walk_EB", "Walk", "Walk_Step_3"};
inline constexpr Gait kWavingGait{"Walk_2_Step_1", "Walk_2", "Walk_2_Step_3"};

enum class PoseStep { Strike = 1, Hold, Release };

/// The name of a step of pose 1 to 6, without a girl's prefix.
std::string poseStep(int pose, PoseStep step);

/// One of the two skeletons that all five girls share. Slots give her hair and clothes, and the prefix of the
/// animation that she plays gives her skin and face.
class Model : public Skeleton {
public:
    enum class View { Front, Back };

    /// Idles, or from behind walks, as girl 1 to 5. She has on what the skeleton starts with.
    Model(View view, int girl, Mark mark);

    /// Has all animations from now on played as girl 1 to 5.
    void Animation_chagne(int girl) { girl_ = &kGirls[girl - 1]; }
    /// Dresses the front view.
    void character_Mentain(const Outfit& outfit);
    void character_Mentain_Back(const Outfit& outfit);
    /// Takes off, in the front view, any sandals from the studio.
    void character_Mentain_other();

    // Each of these gives the seconds that it takes.
    float length(std::string_view animation) const;
    float play(std::string_view animation, bool loop = false);
    float queue(std::string_view animation, bool loop = false);
    float walkLength(const Gait& gait, int strides) const;
    float walk(const Gait& gait, int strides);
    /// Strikes the pose and stays in it; the seconds run to the end of the first pass.
    float holdPose(int pose);
    /// Strikes the pose, holds it for one pass and leaves it.
    float playPose(int pose);

private:
    void wearDress(int dress);
    void wearSandals(int sandals);

    const Girl* girl_ = nullptr;
};

}  // namespace mq::shows
