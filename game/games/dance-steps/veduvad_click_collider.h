#pragma once
// The dance game's press judge: a press casts a ray straight up from the
// pointer; every step button it crosses takes the first step item within
// reach (+20, the button's dancer steps) or, with none there, costs 5 points.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/object_template.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/kit/feedback_player.h"
#include "engine/render/camera.h"

namespace Storybook {

class Veduvad_Pontos;
class Veduvad_RandomPasso;

// The dancer index a button's name sets ("_01".."_04" to 0..3, a later match
// winning), or `previous` when it names none.
[[nodiscard]] int32_t DancerIndexFor(std::string_view name, int32_t previous);

class Veduvad_ClickCollider : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_ClickCollider>& type);

  // How near a button an item counts as under it, in world units.
  static constexpr float kReach = 17;
  static constexpr int kHitPoints = 20;
  static constexpr int kMissPoints = -5;
  // A miss's number stands this far above its button's top (world units, about
  // half the number's height), clear of the arrow drawn on the button.
  static constexpr float kNumberClearance = 36;

  engine::Ref<engine::Camera> mainCamera;
  engine::TemplateRef GO_Number;
  engine::Ref<engine::SceneObject> PanelNumber;
  engine::Ref<Veduvad_Pontos> ScriptPoints;
  engine::Ref<engine::FeedbackPlayer> Sfx_Error, Sfx_Success;
  int32_t iPlayerPasso = 0;
  std::vector<engine::Ref<Veduvad_RandomPasso>> PlayerRandomPasso;

  void OnStart() override;
  void OnFrame() override;
  // Judges a press at a world point (the frame's press, or a test's).
  void PressAt(engine::Vec2 world);

 private:
  void DetectCollision(engine::SceneObject& tr_CenterCollider);
  // Where a miss's number appears: just above the button's box.
  [[nodiscard]] engine::Vec3 AboveOf(const engine::SceneObject& button) const;
  void ShowNumber(engine::Vec3 at, int value);
};

}  // namespace Storybook
