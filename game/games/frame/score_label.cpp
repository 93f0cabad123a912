/*
 * Builds the score text and puts it on a label; -10 points of 300 reads "-10 / 300".
 */
#include "game/games/frame/score_label.h"

#include "engine/render/text_graphic.h"

namespace Storybook {

std::string ScoreText(int points, int target) {
  return std::to_string(points) + " / " + std::to_string(target);
}

void ShowScore(engine::TextGraphic* label, int points, int target) {
  if (label) label->SetText(ScoreText(points, target));
}

}  // namespace Storybook
