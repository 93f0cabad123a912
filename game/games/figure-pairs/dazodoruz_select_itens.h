#pragma once
// The pairs game's press judge: a first press on a cell selects it (green);
// the next press on a cell judges the two: the same good figure earns 10, the
// same other figure costs 10 (both refilled either way), anything else only
// clears the selection with the error sound.
#include <cstdint>
#include <vector>

#include "engine/content/object_template.h"
#include "engine/content/type_description.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/kit/feedback_player.h"
#include "engine/render/camera.h"
#include "game/core/singletons.h"

namespace Storybook {

class Dazodoruz_Figure;
class Dazodoruz_RandomAnim;

class Dazodoruz_SelectItens : public _Instance<Dazodoruz_SelectItens> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_SelectItens>& type);

  static constexpr int kPairPoints = 10;
  // How far this game's floating numbers rise.
  static constexpr float kNumberRise = 2;

  engine::Ref<engine::Camera> mainCamera;
  bool SelectedFirstItem = false;
  int32_t SelectedID = 0;
  engine::Ref<Dazodoruz_Figure> SelectedScript;
  std::vector<int32_t> GoodMoves;
  engine::Ref<Dazodoruz_RandomAnim> Anim_Level_1_2, Anim_Level_3;
  engine::TemplateRef Pb_Number;
  // A small cross shown over each card of a pair of other laundry, so the
  // lost points explain themselves without words (optional).
  engine::TemplateRef Pb_Cruz;
  engine::Ref<engine::SceneObject> Pn_NumberArea;
  engine::Ref<engine::FeedbackPlayer> SoundError, SoundOk;

  void OnStart() override;
  void OnFrame() override;
  // Handles a press at a world point (the frame's press, or a test's).
  void PressAt(engine::Vec2 world);
  void _ResetConfigs();

 private:
  void SelectFirstItem(engine::SceneObject& pressed);
  void SelectedSecondItem(engine::SceneObject& pressed);
  void SucessMath(Dazodoruz_Figure& FigA, Dazodoruz_Figure& FigB, int PointsToAdd);
  void ShowNumber(engine::SceneObject& PositionClick, int value);
  void ShowCross(engine::SceneObject& card);
};

}  // namespace Storybook
