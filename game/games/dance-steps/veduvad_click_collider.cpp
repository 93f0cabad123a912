/*
 * Turns a press into points, a dancer's step, a floating number and a sound. OnFrame finds the
 * press, PressAt collects the step buttons above it, and DetectCollision judges them one by one.
 * The dancer chosen by a button's name stays in iPlayerPasso between presses. A hit ends the
 * item's fall, and that fall's own completion, set by the spawner, destroys the item.
 */
#include "game/games/dance-steps/veduvad_click_collider.h"

#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/games/dance-steps/veduvad_pontos.h"
#include "game/games/dance-steps/veduvad_random_passo.h"
#include "game/presentation/presentation_helpers.h"
#include "game/presentation/veduvad_sc_number_up.h"

namespace Storybook {

int32_t DancerIndexFor(std::string_view name, int32_t previous) {
  static constexpr std::string_view kMarks[] = {"_01", "_02", "_03", "_04"};
  int32_t index = previous;
  // There is no early exit, so the highest mark wins wherever it stands in the name: "BT_01_03"
  // and "BT_03_01" both give 2.
  for (int32_t i = 0; i < 4; ++i)
    if (name.find(kMarks[i]) != std::string_view::npos) index = i;
  return index;
}

void Veduvad_ClickCollider::OnStart() {
  mainCamera = engine::Camera::main();
}

void Veduvad_ClickCollider::OnFrame() {
  // While the time scale is 0 the press is dropped, not kept for when play resumes.
  if (engine::Runtime::Current().time().timeScale() <= 0) return;
  // A press on an open panel or an interface button is its own, not the stage's.
  if (std::optional<engine::Vec2> world = PlayfieldPressThisFrame(mainCamera.Get()))
    PressAt(*world);
}

void Veduvad_ClickCollider::PressAt(engine::Vec2 world) {
  // Objects, not colliders: a judged press may destroy what later hits point at.
  std::vector<engine::Ref<engine::SceneObject>> buttons;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(world, {0, 1}))
    if (hit.object().name().find("BT_") != std::string::npos) buttons.emplace_back(&hit.object());
  for (const engine::Ref<engine::SceneObject>& ref : buttons) {
    engine::SceneObject* button = ref.Get();
    // An earlier button in this same loop may have led to this one's destruction, so the reference
    // is looked up again at its turn.
    if (!button) continue;
    iPlayerPasso = DancerIndexFor(button->name(), iPlayerPasso);
    DetectCollision(*button);
  }
}

void Veduvad_ClickCollider::DetectCollision(engine::SceneObject& tr_CenterCollider) {
  const engine::Vec3 center = tr_CenterCollider.transform().position();
  const std::vector<engine::Collider2D*> near =
      engine::Physics2D::OverlapCircleAll({center.x, center.y}, kReach);
  // With no collider at all in reach the press costs nothing and stays silent; a miss needs at
  // least one collider there that is not an item's.
  if (near.empty()) return;
  engine::SceneObject* item = nullptr;
  // The first item in the query's order is taken, not the nearest, so one button takes at most one
  // item per press.
  for (engine::Collider2D* collider : near) {
    if (collider->object().name().find("Pb_ButtonFall_") != std::string::npos) {
      item = &collider->object();
      break;
    }
  }
  if (!item) {
    ShowNumber(AboveOf(tr_CenterCollider), kMissPoints);
    if (Veduvad_Pontos* points = ScriptPoints.Get()) points->_AddPoints(kMissPoints);
    if (engine::FeedbackPlayer* error = Sfx_Error.Get()) error->Play();
    return;
  }
  // The cast turns a negative index into a huge one, so the single comparison below rejects both
  // ends of the range.
  const size_t dancer = static_cast<size_t>(iPlayerPasso);
  if (dancer < PlayerRandomPasso.size())
    if (Veduvad_RandomPasso* passo = PlayerRandomPasso[dancer].Get()) passo->_RandomPasso();
  ShowNumber(item->transform().position(), kHitPoints);
  if (Veduvad_Pontos* points = ScriptPoints.Get()) points->_AddPoints(kHitPoints);
  if (engine::FeedbackPlayer* success = Sfx_Success.Get()) success->Play();
  // Comes last because it completes the fall, which destroys the item; its position has to be read
  // for the number before that.
  engine::Tweens::Kill(*item, true);
}

engine::Vec3 Veduvad_ClickCollider::AboveOf(const engine::SceneObject& button) const {
  engine::Vec3 at = button.transform().position();
  float half = 0;
  if (const auto* box = button.GetComponent<engine::BoxCollider2D>())
    half = box->size.y * std::fabs(button.transform().lossyScale().y) / 2;
  // A box 40 high at scale 2 has a half height of 40, so the number stands 76 above the button's
  // position; without a box it stands 36 above. The absolute value keeps a flipped button from
  // pulling the number down.
  at.y += half + kNumberClearance;
  return at;
}

void Veduvad_ClickCollider::ShowNumber(engine::Vec3 at, int value) {
  if (!GO_Number) return;
  engine::SceneObject* number = engine::Instantiate(*GO_Number, at, 0, PanelNumber.Get());
  if (!number) return;
  if (Veduvad_Sc_NumberUp* up = number->GetComponent<Veduvad_Sc_NumberUp>()) up->_SetValue(value);
}

void Veduvad_ClickCollider::Describe(engine::ComponentType<Veduvad_ClickCollider>& type) {
  type.Name("Veduvad_ClickCollider")
      .Field("GO_Number", &Veduvad_ClickCollider::GO_Number)
      .Field("PanelNumber", &Veduvad_ClickCollider::PanelNumber)
      .Field("ScriptPoints", &Veduvad_ClickCollider::ScriptPoints)
      .Field("Sfx_Error", &Veduvad_ClickCollider::Sfx_Error)
      .Field("Sfx_Success", &Veduvad_ClickCollider::Sfx_Success)
      .Field("iPlayerPasso", &Veduvad_ClickCollider::iPlayerPasso)
      .Field("PlayerRandomPasso", &Veduvad_ClickCollider::PlayerRandomPasso);
}

}  // namespace Storybook
