/*
 * Eases a level according to the losses stored for it, and lets two buttons switch that easing on
 * or off. The preference under levelKey gives the current level, and each level has its own loss
 * count, which CountLoss raises, Steps reads and Forget clears. Sc_GamesModeChoice writes the mode
 * through LevelEase and then redraws both buttons from the stored value.
 */
#include "game/presentation/level_ease.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace Storybook {

bool LevelEase::Gentle() {
  // The stored flag is inverted: 0, also the default for a missing key, means gentle.
  return engine::Preferences::GetInt(kAsDesignedKey, 0) == 0;
}

void LevelEase::SetGentle(bool gentle) {
  engine::Preferences::SetInt(kAsDesignedKey, gentle ? 0 : 1);
}

std::string LevelEase::LossesKey(const std::string& levelKey, int level) {
  // Level 3 under the key "Jogo" gives "Jogo3Perdas".
  return levelKey + std::to_string(level) + "Perdas";
}

// One step per loss up to floorSteps: five losses with a floor of 3 give 3. floorSteps must not be
// negative, since std::clamp needs ordered bounds.
int LevelEase::Steps(const std::string& levelKey, int floorSteps) {
  if (!Gentle()) return 0;
  const int level = engine::Preferences::GetInt(levelKey, 0);
  // A damaged count (negative) eases nothing rather than hardening the level.
  return std::clamp(engine::Preferences::GetInt(LossesKey(levelKey, level), 0), 0, floorSteps);
}

// Counts in either mode, so losses made with easing off take effect once it is switched on.
void LevelEase::CountLoss(const std::string& levelKey) {
  const std::string key = LossesKey(levelKey, engine::Preferences::GetInt(levelKey, 0));
  const int losses = std::max(0, engine::Preferences::GetInt(key, 0));
  // Far past any floor: enough to stay eased, never near an overflow.
  engine::Preferences::SetInt(key, std::min(losses + 1, 99));
}

void LevelEase::Forget(const std::string& levelKey) {
  const std::string key = LossesKey(levelKey, engine::Preferences::GetInt(levelKey, 0));
  if (engine::Preferences::GetInt(key, 0) != 0) engine::Preferences::SetInt(key, 0);
}

void Sc_GamesModeChoice::OnStart() {
  Show();
}

void Sc_GamesModeChoice::_EscolherGentil() {
  LevelEase::SetGentle(true);
  Show();
}

void Sc_GamesModeChoice::_EscolherComoProjetado() {
  LevelEase::SetGentle(false);
  Show();
}

void Sc_GamesModeChoice::Show() {
  const bool gentle = LevelEase::Gentle();
  if (engine::Image* image = Gentil.Get()) image->SetSprite(gentle ? Escolhido : Outro);
  if (engine::Image* image = ComoProjetado.Get()) image->SetSprite(gentle ? Outro : Escolhido);
}

void Sc_GamesModeChoice::Describe(engine::ComponentType<Sc_GamesModeChoice>& type) {
  type.Name("Sc_GamesModeChoice")
      .Field("Gentil", &Sc_GamesModeChoice::Gentil)
      .Field("ComoProjetado", &Sc_GamesModeChoice::ComoProjetado)
      .Field("Escolhido", &Sc_GamesModeChoice::Escolhido)
      .Field("Outro", &Sc_GamesModeChoice::Outro)
      .Operation("_EscolherGentil", &Sc_GamesModeChoice::_EscolherGentil)
      .Operation("_EscolherComoProjetado", &Sc_GamesModeChoice::_EscolherComoProjetado);
}

}  // namespace Storybook
