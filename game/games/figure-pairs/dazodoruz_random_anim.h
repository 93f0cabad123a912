#pragma once
// The two characters' reactions: each has a row of pose objects, the idle
// pose first; a reaction shows one of the others, never the idle one.
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class Dazodoruz_RandomAnim : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_RandomAnim>& type);

  using Poses = std::vector<engine::Ref<engine::SceneObject>>;
  Poses H_Anim, M_Anim;

  void _RandomAnim();
  void _SetIdle();

 private:
  Poses& PickRow();
  static void DisableAllAnim(const Poses& poses);
};

}  // namespace Storybook
