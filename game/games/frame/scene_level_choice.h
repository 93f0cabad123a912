#pragma once
// A game scene's level choice, the first step of every game's level: the
// designer-set level, written under the game's preference key when the
// scene's wiring calls _SetConfig, in time for the level set-up to read it.
// Each game keeps its own thin named type, SceneLevelChoiceOf its content name
// and key (SceneConfig_Basquete, ...), so its scenes keep naming it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace Storybook {

class SceneLevelChoice : public engine::Component {
 public:
  // The level to play.
  int32_t level = 0;

  void _SetConfig();
  [[nodiscard]] const std::string& levelKey() const { return levelKey_; }

 protected:
  explicit SceneLevelChoice(std::string levelKey) : levelKey_(std::move(levelKey)) {}

 private:
  std::string levelKey_;
};

// A name given as a template argument ("SceneConfig_Basquete").
template <std::size_t N>
struct NameLiteral {
  // NOLINTNEXTLINE(google-explicit-constructor): written as a plain literal.
  constexpr NameLiteral(const char (&text)[N]) { std::copy_n(text, N, chars); }
  char chars[N];
};

// A game's level choice: its content name, and its key, which is also the
// name its scenes give the level ("BasqueteLevel").
template <NameLiteral ContentName, NameLiteral Key>
class SceneLevelChoiceOf : public SceneLevelChoice {
 public:
  static inline const std::string kLevelKey = Key.chars;

  SceneLevelChoiceOf() : SceneLevelChoice(kLevelKey) {}

  template <class Self>
  static void Describe(engine::ComponentType<Self>& type) {
    type.Name(ContentName.chars)
        .Field(kLevelKey, &SceneLevelChoice::level)
        .Operation("_SetConfig", &SceneLevelChoice::_SetConfig);
  }
};

}  // namespace Storybook
