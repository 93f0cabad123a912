#pragma once
// A difficulty picked by a button: each button carries its value and copies
// it into the shared current one when pressed.
#include <cstdint>

#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class Model_EnumDefault : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Model_EnumDefault>& type);

  enum class eModelo : int32_t { Facil = 0, Medio = 1, Dificil = 2 };

  // Shared by every button; starts at Facil.
  static inline eModelo _Current = eModelo::Facil;

  // Designer-set.
  eModelo BTMyValue = eModelo::Facil;

  // For editor-bound events (a button's press).
  void _Set() { _Current = BTMyValue; }
};

}  // namespace Storybook
