#pragma once
// Plays a content-made sequence of feedback steps on a timeline: sounds, a
// scale punch, a colour flash, a camera shake. Each step begins `delay`
// seconds after Play() and lasts `duration` seconds (a sound lasts its clip).
// Effects are applied as offsets from what the target had, so overlapping
// steps and other code moving the same target keep their own changes, and
// every effect is undone when its step ends or the player stops.
//
//   "steps": [{"kind": "PlayClip", "clip": "sounds/win"},
//             {"kind": "PunchScale", "delay": 0.1, "duration": 0.3, "target": "Canvas/Star"}]
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/content/field_codecs.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace engine {

/// What one feedback step does.
enum class FeedbackStepKind { PlayClip, PunchScale, FlashColor, ShakeCamera };

/// One step of a feedback sequence; only the fields of its kind are read.
struct FeedbackStep {
  FeedbackStepKind kind = FeedbackStepKind::PlayClip;
  /// Seconds from Play() until the step begins.
  float delay = 0;
  /// Seconds the effect lasts (PlayClip: the clip's own length counts instead).
  float duration = 0.2f;

  /// PlayClip: the sound (none: the player's own clip) at this volume.
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  /// PlayClip: the player to use (none: one on the feedback's own object).
  Ref<AudioPlayer> player;

  /// PunchScale: the object (none: the feedback's own object) grows by
  /// `punch` times its scale at mid-step and settles back.
  Ref<SceneObject> target;
  float punch = 0.2f;

  /// FlashColor: the graphic turns `color` at once and goes back to its own
  /// colour over the duration.
  Ref<Graphic> graphic;
  Color color{1, 1, 1, 1};

  /// ShakeCamera: the camera (none: the main camera) shakes by up to
  /// `amplitude` world units, `frequency` times a second, dying away.
  Ref<Camera> camera;
  float amplitude = 0.2f;
  float frequency = 25;
};

/// Steps in content: {"kind": "FlashColor", "delay": .., "duration": .., "graphic": .., ...}.
template <>
struct FieldCodec<FeedbackStep> {
  static void Load(const nlohmann::json& j, FeedbackStep& out, LoadContext& c);
  static void Copy(const FeedbackStep& source, FeedbackStep& copy, const CopyContext& c);
};

class FeedbackPlayer : public Component {
 public:
  static void Describe(ComponentType<FeedbackPlayer>& type);

  /// The sequence, in content order (the order steps of the same moment run).
  std::vector<FeedbackStep> steps;
  /// Counts real time (goes on while the game is paused) instead of scaled time.
  bool realTime = false;
  /// Plays when the component starts.
  bool playOnStart = false;

  /// Plays the sequence from its start (a running one is stopped first);
  /// steps without a delay begin inside this call. Refused (logged) while
  /// the object is switched off.
  void Play();
  /// Ends every step at once: effects are undone and its sounds stop.
  void Stop();
  /// Some step has not ended yet.
  [[nodiscard]] bool isPlaying() const { return playing_; }
  /// Seconds since the last Play() on the player's clock.
  [[nodiscard]] float elapsed() const { return elapsed_; }

  void OnStart() override;
  void OnFrame() override;
  void OnSwitchOff() override;

 private:
  struct Running {
    FeedbackStep step;
    bool begun = false;
    bool ended = false;
    Ref<AudioPlayer> player;  // the player a sound went to
    Ref<SceneObject> target;  // punched or shaken object
    Color baseColor;
    float factor = 1;  // scale factor applied now
    Vec2 offset;       // shake offset applied now
    float length = 0;  // seconds from its beginning to its end
  };

  void Advance();
  void Begin(Running& r);
  void Apply(Running& r, float t);
  void End(Running& r, bool stopSound);

  std::vector<Running> running_;
  float elapsed_ = 0;
  bool playing_ = false;
  uint64_t playFrame_ = 0;
};

}  // namespace engine
