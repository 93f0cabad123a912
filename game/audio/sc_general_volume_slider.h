#pragma once
// The slider of the general volume: it shows the stored "Geral" value when
// it starts and stores each change. The general volume is kept and shown
// only; no sound plays louder or softer for it.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;
}  // namespace engine

namespace Storybook {

class Sc_GeneralVolumeSlider : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_GeneralVolumeSlider>& type);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Ref<engine::Slider> slider_;
  std::optional<uint64_t> listener_;
};

}  // namespace Storybook
