/*
 * Plays named keyframe states on a scene object and its children, and reads those states from
 * content. Starting a state resets the clock, looks up the children that its tracks name and poses
 * everything at time 0. Each later Advance adds time multiplied by speed and applies the pose
 * again. Only the state's name is remembered and the state is looked up at each use, while the
 * child references are matched to the state's children by index. Sampling and durations rely on
 * keys sorted by time, which loading takes care of.
 */
#include "engine/anim/state_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween_service.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Reads the last key as the latest one, so the keys must be sorted; an empty track counts 0 and
// never lengthens a state.
float LastKey(const std::vector<AnimationKey>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

// The track's values at a time: held before the first and after the last key.
void Sample(const std::vector<AnimationKey>& keys, float t, float out[4]) {
  // Finds the first key strictly later than t. With keys at 0, 1 (A), 1 (B) and 2, t = 1 lands
  // between B and the key at 2, so two keys at one time make a jump. The list must not be empty,
  // because front() is read below; ApplyTracks checks that first.
  auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                [](float time, const AnimationKey& k) { return time < k.time; });
  if (after == keys.begin()) {
    std::copy(std::begin(keys.front().v), std::end(keys.front().v), out);
    return;
  }
  if (after == keys.end()) {
    std::copy(std::begin(keys.back().v), std::end(keys.back().v), out);
    return;
  }
  const AnimationKey& a = *(after - 1);
  const AnimationKey& b = *after;
  float span = b.time - a.time;
  // Keys at 0.5 and 1 sampled at 0.75 give 0.25 / 0.5 = 0.5, halfway between them. The test keeps
  // a zero span from dividing.
  float f = span > 0 ? (t - a.time) / span : 1;
  for (int i = 0; i < 4; ++i) out[i] = Lerp(a.v[i], b.v[i], f);
}

// Sets what the tracks name on one object at a time of the state.
void ApplyTracks(const AnimationTracks& tracks, SceneObject& target, float t) {
  float v[4];
  Transform& tr = target.transform();
  if (!tracks.position.empty()) {
    Sample(tracks.position, t, v);
    tr.SetLocalPosition({v[0], v[1], v[2]});
  }
  if (!tracks.scale.empty()) {
    Sample(tracks.scale, t, v);
    tr.SetLocalScale({v[0], v[1], v[2]});
  }
  if (!tracks.rotation.empty()) {
    Sample(tracks.rotation, t, v);
    // Only z is keyed, so x and y are read back and written unchanged.
    Vec3 e = tr.localEulerAngles();
    tr.SetLocalEulerAngles({e.x, e.y, v[0]});
  }
  if (!tracks.color.empty()) {
    Sample(tracks.color, t, v);
    if (auto* g = target.GetComponent<Graphic>()) g->SetColor({v[0], v[1], v[2], v[3]});
    if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->SetColor({v[0], v[1], v[2], v[3]});
  }
  // At 12 pictures a second, t = 0.25 gives index 3, the fourth picture. The small amount added
  // before rounding down keeps a product that falls just short of a whole number from showing the
  // previous picture. A negative time shows the first one.
  if (!tracks.frames.empty() && tracks.frameRate > 0) {
    // The picture whose time slot holds t; the last one stays after the end.
    auto index = static_cast<std::size_t>(std::max(0.0f, std::floor(t * tracks.frameRate + 1e-4f)));
    const std::shared_ptr<Sprite>& frame = tracks.frames[std::min(index, tracks.frames.size() - 1)];
    if (auto* sr = target.GetComponent<SpriteRenderer>()) sr->SetSprite(frame);
    if (auto* image = target.GetComponent<Image>()) image->SetSprite(frame);
  }
}

}  // namespace

float AnimationTracks::Duration() const {
  // The last picture gets its full slot: 6 pictures at 12 a second last 0.5 seconds. A rate of 0
  // or less counts as no pictures, as it does in ApplyTracks.
  float pictures = frames.empty() || frameRate <= 0 ? 0 : frames.size() / frameRate;
  return std::max({LastKey(position), LastKey(scale), LastKey(rotation), LastKey(color), pictures});
}

float AnimationState::Duration() const {
  // A set length wins even over later keys: with length 1, a key at 2 is never reached, only
  // approached.
  if (length > 0) return length;
  float longest = AnimationTracks::Duration();
  // Children run on the state's clock, so a child track of 1.5 seconds stretches a state whose own
  // tracks last 1.
  for (const ChildTracks& child : children) longest = std::max(longest, child.Duration());
  return longest;
}

void StateAnimator::Describe(ComponentType<StateAnimator>& type) {
  type.Name("StateAnimator")
      .Field("states", &StateAnimator::states)
      .Field("defaultState", &StateAnimator::defaultState)
      .Field("speed", &StateAnimator::speed)
      .Field("unscaledTime", &StateAnimator::unscaledTime)
      .Operation("Play", &StateAnimator::Play);
}

const AnimationState* StateAnimator::FindState(const std::string& stateName) const {
  for (const AnimationState& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

void StateAnimator::Play(const std::string& stateName) {
  // A finished state may be played again. A current name that is no longer among the states falls
  // through, so that PlayFromStart logs it.
  if (stateName == current_ && !finished_ && FindState(stateName)) return;
  PlayFromStart(stateName);
}

void StateAnimator::PlayFromStart(const std::string& stateName) {
  if (!FindState(stateName)) {
    Log::Warning("StateAnimator: there is no state named '" + stateName + "'", this);
    return;
  }
  current_ = stateName;
  time_ = 0;
  finished_ = false;
  // The children must be found before Apply, which pairs them by index with the state's list.
  // Applying here shows the first pose without waiting for the next Advance.
  FindChildren(*FindState(stateName));
  Apply();
}

bool StateAnimator::IsPlaying(const std::string& stateName) const {
  return !current_.empty() && current_ == stateName && !finished_;
}

void StateAnimator::OnSwitchOn() {
  if (Runtime::Exists()) TweenService::Install(Runtime::Current()).AddAnimator(*this);
}

void StateAnimator::OnStart() {
  // A state played before the start is kept.
  if (current_.empty() && !defaultState.empty()) PlayFromStart(defaultState);
}

void StateAnimator::Advance(float seconds) {
  // A finished state is not applied again, so other code may then change the object without being
  // overwritten.
  if (current_.empty() || finished_) return;
  const AnimationState* s = FindState(current_);
  if (!s) return;
  time_ += seconds * speed;
  float duration = s->Duration();
  // With a duration of 1, a time of 1.03 is cut back to 1, and the Apply below still sets the
  // exact final pose. Looping states never finish; their time keeps growing and is wrapped in
  // Apply.
  if (!s->loop && time_ >= duration) {
    time_ = duration;
    finished_ = true;
  }
  Apply();
}

void StateAnimator::FindChildren(const AnimationState& state) {
  children_.clear();
  for (const ChildTracks& child : state.children) {
    SceneObject* found = object().FindChild(child.path);
    // Told once per play, not every frame.
    if (!found)
      Log::Warning("StateAnimator: the state '" + state.name + "' animates a child '" + child.path +
                       "' that is not there",
                   this);
    // A missing child is stored too, as an empty reference; skipping it would shift the later
    // children onto the wrong tracks.
    children_.push_back(Ref<SceneObject>(found));
  }
}

void StateAnimator::Apply() {
  const AnimationState* s = FindState(current_);
  if (!s) return;
  float duration = s->Duration();
  float t = time_;
  // Time 2.5 in a state of 1 second samples at 0.5, and exactly 1 samples at 0. A zero duration is
  // left out because fmod by 0 gives NaN.
  if (s->loop && duration > 0) t = std::fmod(time_, duration);
  ApplyTracks(*s, object(), t);
  for (std::size_t i = 0; i < s->children.size() && i < children_.size(); ++i)
    if (SceneObject* child = children_[i].Get()) ApplyTracks(s->children[i], *child, t);
}

namespace {

// The tracks of a state or of a child, and nothing else of the entry but the given keys.
void LoadTracks(const nlohmann::json& j, AnimationTracks& out, LoadContext& c,
                std::initializer_list<const char*> ownKeys) {
  for (const auto& [key, value] : j.items()) {
    bool known = key == "position" || key == "scale" || key == "rotation" || key == "color" ||
                 key == "frames" || key == "frameRate";
    for (const char* own : ownKeys) known = known || key == own;
    // An unknown key is reported, but the rest of the entry still loads.
    if (!known) {
      LoadContext::Scope at(c, key);
      c.Error("expected a track (position, scale, rotation, color, frames, frameRate), got '" +
              key + "'");
    }
  }
  if (j.contains("frames")) {
    LoadContext::Scope at(c, "frames");
    FieldCodec<std::vector<std::shared_ptr<Sprite>>>::Load(j["frames"], out.frames, c);
  }
  if (j.contains("frameRate")) {
    LoadContext::Scope at(c, "frameRate");
    FieldCodec<float>::Load(j["frameRate"], out.frameRate, c);
    if (out.frameRate <= 0) {
      c.Error("expected pictures a second, more than 0");
      out.frameRate = 12;
    }
  }
  struct TrackForm {
    const char* key;
    std::vector<AnimationKey>* keys;
    std::size_t count;  // numbers in a value
  };
  for (TrackForm track :
       {TrackForm{"position", &out.position, 3}, TrackForm{"scale", &out.scale, 3},
        TrackForm{"rotation", &out.rotation, 1}, TrackForm{"color", &out.color, 4}}) {
    if (!j.contains(track.key)) continue;
    LoadContext::Scope at(c, track.key);
    const nlohmann::json& list = j[track.key];
    if (!list.is_array()) {
      c.Error("expected a list of [time, value] keys");
      continue;
    }
    // Loading replaces earlier keys instead of adding to them; a track absent from the content is
    // left as it was.
    track.keys->clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
      LoadContext::Scope atKey(c, std::to_string(i));
      const nlohmann::json& k = list[i];
      if (!k.is_array() || k.size() != 2 || !FitsFloat(k[0])) {
        c.Error("expected a key [time, value]");
        continue;
      }
      AnimationKey key;
      key.time = k[0].get<float>();
      bool ok = true;
      if (track.count == 1) {
        ok = FitsFloat(k[1]);
        if (ok) key.v[0] = k[1].get<float>();
      } else if (track.count == 4) {
        Color color;
        ok = ParseColor(k[1], color);
        key.v[0] = color.r, key.v[1] = color.g, key.v[2] = color.b, key.v[3] = color.a;
      } else {
        // Set before the numbers are read, because a value may give only two: a scale of [2, 2]
        // becomes (2, 2, 1), a position of [2, 2] becomes (2, 2, 0).
        key.v[2] = track.keys == &out.scale ? 1.0f : 0.0f;  // [x, y] keeps z at rest
        ok = ReadNumbers(k[1], key.v, 2, 3);
      }
      if (!ok) {
        c.Error(track.count == 1   ? "expected an angle in degrees"
                : track.count == 4 ? "expected a colour \"#RRGGBB(AA)\" or [r, g, b, a]"
                                   : "expected [x, y] or [x, y, z]");
        // Only the bad key is dropped; the track keeps its others.
        continue;
      }
      track.keys->push_back(key);
    }
    // Content may list keys in any order. The sort is stable so that keys sharing a time keep
    // their listed order, which decides the value before and after a jump.
    std::stable_sort(track.keys->begin(), track.keys->end(),
                     [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  }
}

}  // namespace

void FieldCodec<AnimationState>::Load(const nlohmann::json& j, AnimationState& out,
                                      LoadContext& c) {
  if (!j.is_object()) return c.Error("expected a state {\"name\": ..., tracks}");
  if (!j.contains("name") || !j["name"].is_string())
    return c.Error("expected the state's \"name\" as a text");
  out.name = j["name"].get<std::string>();
  if (j.contains("length")) {
    LoadContext::Scope at(c, "length");
    FieldCodec<float>::Load(j["length"], out.length, c);
  }
  if (j.contains("loop")) {
    LoadContext::Scope at(c, "loop");
    FieldCodec<bool>::Load(j["loop"], out.loop, c);
  }
  if (j.contains("children")) {
    LoadContext::Scope at(c, "children");
    FieldCodec<std::vector<ChildTracks>>::Load(j["children"], out.children, c);
  }
  // Each key read above must be named here, or LoadTracks reports it as an unknown track.
  LoadTracks(j, out, c, {"name", "length", "loop", "children"});
}

void FieldCodec<ChildTracks>::Load(const nlohmann::json& j, ChildTracks& out, LoadContext& c) {
  if (!j.is_object() || !j.contains("path") || !j["path"].is_string())
    return c.Error("expected a child's tracks {\"path\": \"Child/Name\", tracks}");
  out.path = j["path"].get<std::string>();
  // Only "path" is allowed besides the tracks, so a child with its own "children", "length" or
  // "loop" gets an error for that key.
  LoadTracks(j, out, c, {"path"});
}

}  // namespace engine
