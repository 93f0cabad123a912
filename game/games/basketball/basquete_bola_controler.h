#pragma once
// On each thrown ball: the camera follows it while it flies and jumps back to
// where it stood when the ball is gone. A ball that comes to rest, stays in
// play too long or has touched the ground a moment ago removes itself, so the
// shooter soon gets the next try. It also tells the hoop when it goes through
// the rim's opening, or when its dotted path did and the rim knocked it away.
#include <memory>
#include <optional>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class SceneObject;
}  // namespace engine

namespace Storybook {

class _CameraFollowSmooth;
class GameBasquete_GoalAro;

class Basquete_BolaControler : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Basquete_BolaControler>& type);

  engine::Ref<_CameraFollowSmooth> CameraFollowScript;
  engine::Vec3 OriginalCameraPosition;
  // Seconds of play (scaled time) after which the ball goes whatever it does.
  float TempoMaximoEmJogo = 7;
  // Below this speed (units per second) for TempoParado seconds the ball counts as at rest.
  float VelocidadeParada = 0.35f;
  float TempoParado = 1;
  // Played on the effects channel when the ball hits something hard enough.
  std::shared_ptr<engine::AudioClip> SomQuique;
  // The court's floor (optional): once the ball has touched it, it goes
  // TempoDepoisDoChao seconds later, as a missed ball is out of play.
  engine::Ref<engine::SceneObject> Chao;
  float TempoDepoisDoChao = 0.5f;

  void OnSwitchOn() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnCollisionBegin(const engine::Collision2D& collision) override;

  // The throw's force, just given to `body`: when the free flight goes down
  // through a hoop's opening, the ball counts there even if the rim is in
  // its way.
  void PromiseBasket(engine::Vec2 force, const engine::Rigidbody2D& body);

 private:
  [[nodiscard]] engine::Vec2 Centre() const;

  float emJogo_ = 0;
  float parado_ = 0;
  float depoisDoChao_ = -1;
  engine::Ref<GameBasquete_GoalAro> hoop_;
  engine::Vec2 last_;
  int step_ = 0;
  std::optional<int> promisedStep_;
  bool counted_ = false;
};

}  // namespace Storybook
