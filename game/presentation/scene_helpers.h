#pragma once
// Small helpers designers attach to scene objects: switch objects on at
// creation, switch one object on or off, destroy an object after a delay,
// run start actions, quit the app.
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

// Switches on every listed object, in list order, when created.
class Sc_ActiveAwake : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_ActiveAwake>& type);

  std::vector<engine::Ref<engine::SceneObject>> GO_ToActive;

  void OnCreate() override;
};

class Sc_ActiveMe : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_ActiveMe>& type);

  engine::Ref<engine::SceneObject> MyGameObject;
  bool ToActive = true;

  // Switches MyGameObject on when ToActive is set, off otherwise.
  void _ActiveMe();
};

class Sc_DestroyMe : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_DestroyMe>& type);

  float TimeToDie = 0;
  // Destroy the object TimeToDie seconds after the start.
  bool InitOnStart = false;

  // Destroys its own object after `time` seconds of scaled time.
  void _DestroyMe(float time);
  // ... after TimeToDie seconds.
  void _DestroyMe();

  void OnStart() override;
};

class Sc_ExecuteWhenIStart : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_ExecuteWhenIStart>& type);

  engine::EventList ExecuteWhenStart;

  void OnStart() override;
};

// Quits the app when the button on its own object is pressed.
class Sc_Fechar : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_Fechar>& type);

  void Fechar();

  void OnStart() override;
};

}  // namespace Storybook
