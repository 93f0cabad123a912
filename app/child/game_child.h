#pragma once
// One game as the modelled child plays it: once a frame it looks at the
// screen and plans what its finger does next. A fresh one plays each try.
#include <memory>
#include <string>

#include "app/child/child_eyes.h"
#include "app/child/child_hand.h"
#include "app/child/child_model.h"

namespace child {

class GameChild {
 public:
  virtual ~GameChild() = default;
  /// `now` is the child's clock in seconds (real time, so a pause does not stop it).
  virtual void Look(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) = 0;
};

std::unique_ptr<GameChild> BasketballChild();
std::unique_ptr<GameChild> DanceChild();
std::unique_ptr<GameChild> PairsChild();
std::unique_ptr<GameChild> RunnerChild();

/// The child for a game scene ("Basquete_Game_2", ...); null for any other scene.
std::unique_ptr<GameChild> ChildForScene(const std::string& scene);

}  // namespace child
