/*
 * Creates the girl for one exercise from a table of skeletons, animations and eye slots, and
 * starts her endless movement. Where the table asks for it, a second endless action blinks by
 * showing and hiding slots.
 */
#include "spa/gym/exercises.h"

#include <vector>

#include "shell/toolkit/toolkit.h"

namespace mq::spa {
namespace {

// Rows are found by the number of the Exercise value, so both must keep the same order.
struct Routine {
    PerGirl<const char*> skeletons;
    const char* animation;
    std::vector<const char*> closedEyes;
    bool blinksBySlots;
};

/// By `Exercise`.
const Routine kRoutines[] = {
    {{"african_Gym_Girl_Cycle", "china_Gym_Girl_Cycle", "Indian_Gym_Girl_Cycle", "russian_Gym_Girl_Cycle",
      "uk_Gym_Girl_Cycle"},
     kCycles[0],
     {"L_EB", "R_EB"},
     false},
    {{"africa_Side__Girl", "china_Side__Girl", "Side__Girl", "russian_Side__Girl", "uk_Side__Girl"},
     "Exercise_4",
     {"image/EB"},
     true},
    {{"africa_Gym_Girl_Front", "china_Gym_Girl_Front", "Indian_Gym_Girl_Front", "russian_Gym_Girl_Front",
      "UK_Gym_Girl_Front"},
     "Exercise_1",
     {"R_EB_2", "L_EB_2"},
     true},
};

}  // namespace

Skeleton* addExercisingGirl(Node* parent, Exercise exercise, Point position, float scale) {
    const Routine& routine = kRoutines[static_cast<int>(exercise)];
    auto* girl = parent->addAt<Skeleton>(1, std::string(chosen(routine.skeletons)), position);
    girl->setScale(scale);
    girl->setAnimation(0, routine.animation, true);

    // The reference to the routine may be kept by the endless action, because the table is static
    // and outlives it.
    const auto closeEyes = [girl, &routine] {
        for (const char* slot : routine.closedEyes) ShowSlot(girl, slot);
    };
    const auto openEyes = [girl, &routine] {
        for (const char* slot : routine.closedEyes) HideSlot(girl, slot);
    };
    // Done for every exercise, also for the cyclist, who gets no loop below.
    openEyes();
    // Open for 2 s, then closed for 0.1 s.
    if (routine.blinksBySlots) girl->run(forever(wait(2), call(closeEyes), wait(0.1f), call(openEyes)));
    return girl;
}

}  // namespace mq::spa
