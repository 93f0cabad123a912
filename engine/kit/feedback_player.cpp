/*
 * Runs a timed list of effects. Play() copies the steps into running_ and calls Advance();
 * OnFrame() adds frame time to elapsed_ and calls it again until no step is left. For each step
 * Advance() calls Begin() once its delay is up, Apply() while it lasts, and then End(). A Running
 * entry holds what End() needs to undo the effect, so a begun entry must go through End() before
 * it is dropped.
 */
#include "engine/kit/feedback_player.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;
// A punch never squashes its target to nothing, so the applied factor can
// always be divided out again.
constexpr float kSmallestFactor = 0.001f;

// A punch is flat: x and y grow, the depth scale stays.
void ScaleFlat(Transform& node, float by) {
  Vec3 s = node.localScale();
  node.SetLocalScale({s.x * by, s.y * by, s.z});
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

// A field whose key is absent keeps the value it had in out. A new field in FeedbackStep needs its
// own branch here, or content that names it gets the unknown-field error.
void FieldCodec<FeedbackStep>::Load(const nlohmann::json& j, FeedbackStep& out, LoadContext& c) {
  if (!j.is_object()) return c.Error("expected a feedback step {\"kind\": ..., ...}");
  for (const auto& [key, value] : j.items()) {
    LoadContext::Scope at(c, key);
    if (key == "kind")
      FieldCodec<FeedbackStepKind>::Load(value, out.kind, c);
    else if (key == "delay")
      FieldCodec<float>::Load(value, out.delay, c);
    else if (key == "duration")
      FieldCodec<float>::Load(value, out.duration, c);
    else if (key == "clip")
      FieldCodec<std::shared_ptr<AudioClip>>::Load(value, out.clip, c);
    else if (key == "volume")
      FieldCodec<float>::Load(value, out.volume, c);
    else if (key == "player")
      FieldCodec<Ref<AudioPlayer>>::Load(value, out.player, c);
    else if (key == "target")
      FieldCodec<Ref<SceneObject>>::Load(value, out.target, c);
    else if (key == "punch")
      FieldCodec<float>::Load(value, out.punch, c);
    else if (key == "graphic")
      FieldCodec<Ref<Graphic>>::Load(value, out.graphic, c);
    else if (key == "color")
      FieldCodec<Color>::Load(value, out.color, c);
    else if (key == "camera")
      FieldCodec<Ref<Camera>>::Load(value, out.camera, c);
    else if (key == "amplitude")
      FieldCodec<float>::Load(value, out.amplitude, c);
    else if (key == "frequency")
      FieldCodec<float>::Load(value, out.frequency, c);
    else
      c.Error("unknown feedback step field '" + key + "'");
  }
}

void FieldCodec<FeedbackStep>::Copy(const FeedbackStep& source, FeedbackStep& copy,
                                    const CopyContext& c) {
  // Has to come first: it also copies the source's references, which the calls below then replace.
  // The clip is a shared pointer, so both steps use the same one.
  copy = source;
  // References inside a copied tree point at the copies.
  FieldCodec<Ref<AudioPlayer>>::Copy(source.player, copy.player, c);
  FieldCodec<Ref<SceneObject>>::Copy(source.target, copy.target, c);
  FieldCodec<Ref<Graphic>>::Copy(source.graphic, copy.graphic, c);
  FieldCodec<Ref<Camera>>::Copy(source.camera, copy.camera, c);
}

void FeedbackPlayer::OnStart() {
  if (playOnStart) Play();
}

void FeedbackPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("FeedbackPlayer cannot play while switched off", this);
    return;
  }
  // Undoes a running sequence before the new one begins; otherwise a flash would take a half-faded
  // colour as its baseColor.
  Stop();
  // The sequence as it is now: code changing `steps` later does not disturb it.
  running_.clear();
  running_.reserve(steps.size());
  for (const FeedbackStep& step : steps) {
    Running& r = running_.emplace_back();
    r.step = step;
  }
  elapsed_ = 0;
  playing_ = true;
  // This frame's time was spent before Play; counting starts with the next frame.
  playFrame_ = Runtime::Current().time().frameCount();
  // Runs with elapsed_ at 0. With an empty list it sets playing_ back to false before Play()
  // returns.
  Advance();
}

void FeedbackPlayer::Stop() {
  // A step still waiting for its delay has changed nothing yet, and an ended one is already
  // undone.
  for (Running& r : running_)
    if (r.begun && !r.ended) End(r, true);
  running_.clear();
  playing_ = false;
}

void FeedbackPlayer::OnFrame() {
  if (!playing_) return;
  const TimeState& time = Runtime::Current().time();
  if (time.frameCount() == playFrame_) return;
  elapsed_ += realTime ? time.unscaledDeltaTime() : time.deltaTime();
  Advance();
}

void FeedbackPlayer::OnSwitchOff() {
  Stop();
}

// Makes one pass over the timeline. With delay 0.1 and duration 0.3, an elapsed_ of 0.25 gives
// into 0.15 and progress 0.5. A slow frame that jumps straight to 0.5 gives into 0.4, so the step
// begins and ends in the same pass without Apply(). A delay of -0.1 starts the step 0.1 seconds
// in.
void FeedbackPlayer::Advance() {
  bool anyLeft = false;
  // By index: a sound's listeners could in principle stop the player.
  for (std::size_t i = 0; i < running_.size() && playing_; ++i) {
    Running& r = running_[i];
    if (r.ended) continue;
    if (!r.begun) {
      if (elapsed_ < r.step.delay) {
        anyLeft = true;
        continue;
      }
      Begin(r);
      if (!playing_) return;
    }
    float into = elapsed_ - r.step.delay;
    if (into >= r.length) {
      End(r, false);
    } else {
      Apply(r, r.length > 0 ? into / r.length : 1);
      anyLeft = true;
    }
  }
  if (playing_ && !anyLeft) {
    running_.clear();
    playing_ = false;
  }
}

// Settles the step's length and what it acts on. A step that finds nothing to act on sets its
// length to 0, which makes Advance() end it in the same pass.
void FeedbackPlayer::Begin(Running& r) {
  r.begun = true;
  const FeedbackStep& s = r.step;
  r.length = std::max(0.0f, s.duration);
  switch (s.kind) {
    case FeedbackStepKind::PlayClip: {
      AudioPlayer* player = s.player.Get();
      if (!player) {
        // Without a player in the step, the one on this object serves; if there is none, one is
        // added and nothing here removes it again.
        player = object().GetComponent<AudioPlayer>();
        if (!player) player = &object().AddComponent<AudioPlayer>();
      }
      if (s.clip) player->SetClip(s.clip);
      if (!player->clip()) {
        Log::Warning("FeedbackPlayer: a PlayClip step has no clip", this);
        r.length = 0;
        break;
      }
      player->SetVolume(s.volume);
      player->Play();
      r.player = player;
      // Replaces the length taken from duration above, using the clip the player now holds.
      r.length = static_cast<float>(player->clip()->length());
      break;
    }
    case FeedbackStepKind::PunchScale:
      r.target = s.target ? s.target : Ref<SceneObject>(&object());
      break;
    case FeedbackStepKind::FlashColor:
      if (Graphic* g = s.graphic.Get()) {
        // Read before the first Apply() changes the graphic; End() puts this colour back.
        r.baseColor = g->color();
      } else {
        Log::Warning("FeedbackPlayer: a FlashColor step has no graphic", this);
        r.length = 0;
      }
      break;
    case FeedbackStepKind::ShakeCamera:
      if (Camera* cam = s.camera ? s.camera.Get() : Camera::main()) {
        r.target = &cam->object();
      } else {
        Log::Warning("FeedbackPlayer: a ShakeCamera step finds no camera", this);
        r.length = 0;
      }
      break;
  }
}

void FeedbackPlayer::Apply(Running& r, float t) {
  const FeedbackStep& s = r.step;
  switch (s.kind) {
    case FeedbackStepKind::PlayClip:
      break;
    case FeedbackStepKind::PunchScale:
      if (SceneObject* o = r.target.Get()) {
        // Half a sine wave: with punch 0.2 the factor rises from 1 to 1.2 at t 0.5 and falls back
        // to 1. With punch -1.5 the middle would be -0.5 and is held at 0.001.
        float factor = std::max(kSmallestFactor, 1 + s.punch * std::sin(kPi * t));
        // Applies only the ratio to the previous factor: from 1.1 to 1.2 it scales by about 1.09,
        // so a scale change made by other code in between is kept.
        ScaleFlat(o->transform(), factor / r.factor);
        r.factor = factor;
      }
      break;
    case FeedbackStepKind::FlashColor:
      // An absolute colour, not an offset: s.color at t 0, fading towards baseColor.
      if (Graphic* g = s.graphic.Get()) g->SetColor(Mix(s.color, r.baseColor, t));
      break;
    case FeedbackStepKind::ShakeCamera:
      if (SceneObject* o = r.target.Get()) {
        // Back in seconds, so the shake's speed does not depend on the duration. With amplitude
        // 0.2, reach is 0.2 at the start and 0.1 halfway.
        float seconds = t * r.length;
        float phase = 2 * kPi * s.frequency * seconds;
        float reach = s.amplitude * (1 - t);
        // Two unrelated sines: the camera wanders instead of sliding on a line.
        Vec2 offset{reach * std::sin(phase), reach * std::sin(phase * 1.37f + 1.1f)};
        Transform& node = o->transform();
        Vec3 p = node.localPosition();
        // Takes out the previous offset before adding the new one, so offsets do not pile up and
        // other movement of the camera is kept.
        Vec2 moved = p.xy() - r.offset + offset;
        node.SetLocalPosition({moved.x, moved.y, p.z});
        r.offset = offset;
      }
      break;
  }
}

void FeedbackPlayer::End(Running& r, bool stopSound) {
  r.ended = true;
  const FeedbackStep& s = r.step;
  switch (s.kind) {
    case FeedbackStepKind::PlayClip:
      // A sound whose length has run out is left alone; only Stop() passes true and cuts it off.
      if (AudioPlayer* player = r.player.Get(); player && stopSound) player->Stop();
      break;
    case FeedbackStepKind::PunchScale:
      // The factor is still 1 when Apply() never ran, and the scale then stays untouched.
      if (SceneObject* o = r.target.Get(); o && r.factor != 1)
        ScaleFlat(o->transform(), 1 / r.factor);
      r.factor = 1;
      break;
    case FeedbackStepKind::FlashColor:
      if (Graphic* g = s.graphic.Get()) g->SetColor(r.baseColor);
      break;
    case FeedbackStepKind::ShakeCamera:
      if (SceneObject* o = r.target.Get(); o && !(r.offset == Vec2{})) {
        Transform& node = o->transform();
        Vec3 p = node.localPosition();
        node.SetLocalPosition({p.x - r.offset.x, p.y - r.offset.y, p.z});
      }
      r.offset = {};
      break;
  }
}

void FeedbackPlayer::Describe(ComponentType<FeedbackPlayer>& type) {
  type.Name("FeedbackPlayer")
      .Field("steps", &FeedbackPlayer::steps)
      .Field("realTime", &FeedbackPlayer::realTime)
      .Field("playOnStart", &FeedbackPlayer::playOnStart)
      .Operation("Play", &FeedbackPlayer::Play)
      .Operation("Stop", &FeedbackPlayer::Stop);
}

}  // namespace engine
