/*
 * Builds endless action loops and starts them on the picture of the closed eyes, which shows and
 * hides itself; swapBlink also reaches a second node, through callbacks.
 */
#include "spa/tools/blinks.h"

#include "platform/actions/actions.h"
#include "platform/core/random.h"

namespace mq::spa {
namespace {

float drawPause() { return random::between(3, 5); }

Action peep(float seconds) { return sequence(hide(), wait(seconds), show()); }

}  // namespace

void EyeBlink(Node* closed) {
    const float first = drawPause();
    const float second = random::between(2, 3);
    closed->run(forever(wait(first), peep(0.4f), wait(2), repeat(2, sequence(peep(0.25f), wait(0.25f))), wait(second),
                        peep(0.4f)));
}

void EyeBlink1(Node* closed) { closed->run(forever(wait(drawPause()), show(), wait(0.3f), hide())); }

void EyeBlink2(Node* closed, Node* open) { closed->run(swapBlink(open, drawPause(), 0.3f)); }

Action swapBlink(Node* open, float pause, float seconds) {
    // The callbacks keep a bare pointer, so `open` must outlive the loop; each round takes `pause`
    // plus `seconds`.
    return forever(wait(pause), show(), call([open] { open->setVisible(false); }), wait(seconds), hide(),
                   call([open] { open->setVisible(true); }));
}

}  // namespace mq::spa
