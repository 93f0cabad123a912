#pragma once
// A scene's cover image: the scene starts fully covered, the cover fades out
// to show it and fades in again before the next scene loads, with every
// button locked from then on. Both fades run on real time.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/curve.h"
#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/presentation/cl_anim.h"
#include "game/presentation/presentation_helpers.h"

namespace engine {
class AudioClip;
class Button;
class Image;
}  // namespace engine

namespace Storybook {

class SC_BackGround : public engine::Component {
 public:
  static void Describe(engine::ComponentType<SC_BackGround>& type);

  // Fade the scene in when the component starts.
  bool InitOnStart = true;
  // Durations of the fade-in and of the fade-out before a scene change, seconds.
  float FadeIn = 0.5f;
  float FadeOut = 0.5f;
  // Played on the effects channel when a scene change begins.
  std::shared_ptr<engine::AudioClip> SomClick;
  // Shape of both fades.
  engine::Curve Curva = DefaultCurve();
  // Run when the fade-in begins, and when it has ended.
  engine::EventList StartWith;
  engine::EventList StartEndEnter;
  // The image on this object, found at creation.
  engine::Ref<engine::Image> MyMaskGraphic;

  // Fades the scene in.
  void _Init();
  // Locks every button, fades the cover in, then loads NomeDaCena.
  void _LoadScene(std::string NomeDaCena);
  // Loads a scene by name at once; the empty text reloads the active scene.
  // When the scene cannot be loaded (not in the build list, or its content is
  // broken) this scene stays: the cover lifts and the locked buttons unlock.
  void SairScene(std::string Nome);

  void OnCreate() override;
  void OnStart() override;

  // The cover shows, at any opacity: the scene is fading in or out.
  [[nodiscard]] bool Covers() const;
  // A change of scene was asked for and this scene is still here.
  [[nodiscard]] bool leaving() const { return leaving_; }

 private:
  // A frame after asking for the load: still here means the load failed.
  engine::Routine StayWhenNotLeft();
  void StayInScene();

  std::unique_ptr<CL_Anim> Ax_Fade;
  // The buttons _LoadScene locked, given back if the scene does not change.
  std::vector<engine::Ref<engine::Button>> lockedButtons_;
  bool leaving_ = false;
};

}  // namespace Storybook
