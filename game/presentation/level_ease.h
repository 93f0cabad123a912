#pragma once
// Gentle play. The grown-ups choose, behind the settings' door, how the games
// use their level tables: "como projetado" plays the tables exactly; "gentil"
// (the default, as a child never opens the settings) eases a level by one
// step after each lost try, down to the game's floor, and a win puts the
// level back at its starting values.
//
// The lost tries in a row are counted per game and level in the preference
// store under the game's level key, the level and "Perdas"
// ("BasqueteLevel2Perdas"), so a retry, which loads the scene again, finds
// them. The game panels count and forget them (Sc_LevelEase, in the games'
// frame).
#include <memory>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Storybook {

class LevelEase {
 public:
  LevelEase() = delete;

  /// Preference: 1 plays the designed tables; absent or 0 plays gently.
  static constexpr const char* kAsDesignedKey = "JogosComoProjetado";

  [[nodiscard]] static bool Gentle();
  static void SetGentle(bool gentle);
  /// Where the lost tries in a row of a game's level are kept.
  [[nodiscard]] static std::string LossesKey(const std::string& levelKey, int level);
  /// The easing steps of the level stored under levelKey: its lost tries in a
  /// row, at most floorSteps; 0 when the tables are played as designed.
  [[nodiscard]] static int Steps(const std::string& levelKey, int floorSteps);
  /// One more lost try of the stored level.
  static void CountLoss(const std::string& levelKey);
  /// A win: the stored level starts from its own values again.
  static void Forget(const std::string& levelKey);
};

// The grown-ups' choice between the two ways: two buttons, the chosen one
// showing the chosen picture (a green button) and the other the plain one.
class Sc_GamesModeChoice : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_GamesModeChoice>& type);

  engine::Ref<engine::Image> Gentil;
  engine::Ref<engine::Image> ComoProjetado;
  std::shared_ptr<engine::Sprite> Escolhido;
  std::shared_ptr<engine::Sprite> Outro;

  void OnStart() override;
  void _EscolherGentil();
  void _EscolherComoProjetado();

 private:
  void Show();
};

}  // namespace Storybook
