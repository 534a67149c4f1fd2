/*
 * Builds the whole board in its constructor as children of one layer, so that scaling the layer
 * grows the panel, both buttons and the text together.
 */
#include "shell/overlays/question_board.h"

#include "shell/toolkit/layout.h"
#include "shell/toolkit/nodes.h"

namespace mq {

QuestionBoard::QuestionBoard(const std::string& question, Point done, Point close) {
    setTag(kQuestionPopupTag);
    setScale(0);
    createSprite(this, "Img_introdution_Panel.png", kCentre);
    done_ = createSprite(this, "Setting_Done.png", done);
    close_ = createSprite(this, "Setting_Close.png", close);
    const TextStyle style{.font = kSystemFont,
                          .size = 40,
                          .box = {500, 400},
                          .align = Align::Centre,
                          .valign = VAlign::Centre,
                          .outline = {{174, 0, 119}, 3},
                          .shadow = Shadow{}};
    // Z-order 100 keeps the question above the three sprites, which are made at the default
    // z-order 0.
    addAt<Label>(100, question, style, Point{511, 435.91f});
}

}  // namespace mq
