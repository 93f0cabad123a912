#pragma once
// Shows a game's gesture once, with no reading needed: the first time a child
// meets the game, an animated hand does the gesture in place (pull back and
// let go, tap a button, tap two cards, swipe up and down) while play waits.
// Play goes on once the child has done the gesture, or after WaitSeconds of
// real time. "Already shown" is kept per game in the preference store (the
// data folder), under "GestoMostrado" and the game's name.
#include <string>
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

// What the child does: "puxar" (press, pull and let go), "tocar" (taps) or
// "deslizar" (a swipe up or down).
enum class GestureKind { Puxar = 0, Tocar = 1, Deslizar = 2 };

// Follows the pointer and tells when the child has done a gesture once.
class GestureWatch {
 public:
  GestureWatch(GestureKind kind, int taps) : kind_(kind), taps_(taps) {}
  // One frame of the pointer; true once the gesture is done.
  bool Frame(bool down, bool held, bool up, engine::Vec2 pixels);

  /// Pixels a pull or a swipe must travel (a swipe vertically).
  static constexpr float kDistance = 50;

 private:
  GestureKind kind_;
  int taps_;
  int tapsDone_ = 0;
  bool pressed_ = false;
  engine::Vec2 from_;
  bool done_ = false;
};

class Sc_GestureHint : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_GestureHint>& type);

  /// The preference "already shown" of a game.
  [[nodiscard]] static std::string ShownKey(const std::string& game);

  // The game's name ("Basquete", "Veduvad", "Dazodoruz", "Runner").
  std::string Jogo;
  GestureKind Gesto = GestureKind::Tocar;
  // Taps the gesture takes (tocar).
  int32_t Toques = 1;
  // The hand (its fingertip at the object's position), switched on while shown.
  engine::Ref<engine::SceneObject> Mao;
  // The strokes the hand repeats, as world points in pairs: it presses at the
  // first, moves pressed to the second and lifts there (a tap: twice the same).
  std::vector<engine::Vec3> Tracos;
  // Real seconds before the hand appears (the scene's cover fades meanwhile)
  // and at most how long play waits for the gesture.
  float Atraso = 0.6f;
  float WaitSeconds = 3;

  void OnStart() override;
  void OnFrame() override;

  // Whether the hand is showing and play waits.
  [[nodiscard]] bool showing() const { return showing_; }

 private:
  void Finish();
  void MoveHand(float t);

  bool waiting_ = false;
  bool showing_ = false;
  float clock_ = 0;
  GestureWatch watch_{GestureKind::Tocar, 1};
};

}  // namespace Storybook
