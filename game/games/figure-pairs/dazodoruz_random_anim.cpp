/*
 * Switches pose objects on and off to show how a character reacts. Each call draws one of the two
 * rows and works on that row alone, so the other character keeps its pose. Index 0 of a row is the
 * idle pose, an order the content has to keep.
 */
#include "game/games/figure-pairs/dazodoruz_random_anim.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"

namespace Storybook {

Dazodoruz_RandomAnim::Poses& Dazodoruz_RandomAnim::PickRow() {
  return engine::Random::Range(0, 2) == 1 ? H_Anim : M_Anim;
}

void Dazodoruz_RandomAnim::DisableAllAnim(const Poses& poses) {
  for (const auto& pose : poses)
    if (engine::SceneObject* o = pose.Get()) o->SetActive(false);
}

void Dazodoruz_RandomAnim::_RandomAnim() {
  // The row is drawn once and held by reference; calling PickRow again for the second step could
  // hide one character's poses and show another's.
  Poses& row = PickRow();
  // A row without a reaction pose keeps what it shows.
  if (row.size() < 2) return;
  DisableAllAnim(row);
  // The upper bound is taken as exclusive because pick is used as an index: with three poses it is
  // 1 or 2, and starting at 1 leaves out the idle pose.
  const int pick = engine::Random::Range(1, static_cast<int>(row.size()));
  if (engine::SceneObject* o = row[static_cast<size_t>(pick)].Get()) o->SetActive(true);
}

void Dazodoruz_RandomAnim::_SetIdle() {
  Poses& row = PickRow();
  if (row.empty()) return;
  DisableAllAnim(row);
  if (engine::SceneObject* o = row[0].Get()) o->SetActive(true);
}

void Dazodoruz_RandomAnim::Describe(engine::ComponentType<Dazodoruz_RandomAnim>& type) {
  type.Name("Dazodoruz_RandomAnim")
      .Field("H_Anim", &Dazodoruz_RandomAnim::H_Anim)
      .Field("M_Anim", &Dazodoruz_RandomAnim::M_Anim)
      .Operation("_RandomAnim", &Dazodoruz_RandomAnim::_RandomAnim)
      .Operation("_SetIdle", &Dazodoruz_RandomAnim::_SetIdle);
}

}  // namespace Storybook
