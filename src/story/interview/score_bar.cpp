/*
 * Shows the quiz score as a bar, with sparks that start afresh whenever a point arrives.
 */
#include "story/interview/score_bar.h"

#include "platform/actions/actions.h"

namespace mq::story {

ScoreBar::ScoreBar()
    : back_(add<Sprite>("PSProgressBack.png", Point{512, 736})),
      fill_(add<ProgressBar>("PSProgressFill.png", Point{509, 738}, Point{0, 1}, Point{1, 0})),
      sparks_(add<Particles>("QueAnsparFill.plist", Point{420, 735})) {
    sparks_->stop();
    setShown(false);
}

void ScoreBar::setShown(bool shown) {
    back_->setVisible(shown);
    fill_->setVisible(shown);
}

void ScoreBar::addPoint() {
    // The target is worked out at the call, not after the wait: 30 percent leads to 40. Calls
    // therefore have to be at least 1.7 + 0.5 = 2.2 s apart.
    fill_->run(sequence(wait(1.7f), call([this] { sparks_->restart(); }), progressTo(0.5f, fill_->percent() + 10)));
}

}  // namespace mq::story
