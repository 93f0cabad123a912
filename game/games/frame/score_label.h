#pragma once
// The score a game shows while it plays: "points / target".
#include <string>

namespace engine {
class TextGraphic;
}

namespace Storybook {

// "points / target", a loss keeping its sign.
[[nodiscard]] std::string ScoreText(int points, int target);
// Shows the score on a label; nothing without one.
void ShowScore(engine::TextGraphic* label, int points, int target);

}  // namespace Storybook
