#pragma once
// A state animator: named states made in content, each with keyframed tracks
// of the object's local position, scale, z rotation and the colour of its
// graphic, played by state name. Animators advance once per frame in the
// animation step (after the late-frame callbacks, before the tweens), so what
// they set is what the frame shows.
//
// Content: {"type": "StateAnimator", "defaultState": "Idle", "states": [
//   {"name": "Idle", "loop": true, "length": 1,
//    "position": [[0, [0, 0]], [0.5, [0, 0.2]], [1, [0, 0]]],
//    "scale": [[0, [1, 1, 1]]], "rotation": [[0, 0], [1, 360]],
//    "color": [[0, "#FFFFFFFF"], [1, [1, 1, 1, 0]]]}]}
// Each key is [time in seconds, value]; values between keys are linear. A
// state may also show pictures in turn ("frames": ["pictures/onca/run_0", ...],
// "frameRate": 12), looped or once as the state is, and animate child objects
// with the same tracks: "children": [{"path": "Cauda", "rotation": [...]}].
#include <memory>
#include <string>
#include <vector>

#include "engine/content/field_codecs.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Sprite;

/// One key of a track: up to four numbers (x, y, z | angle | r, g, b, a).
struct AnimationKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
};

/// The tracks of one object: keyframed position, scale, z rotation and
/// colour, and a flip-book of pictures (an empty track leaves its property alone).
struct AnimationTracks {
  std::vector<AnimationKey> position;
  std::vector<AnimationKey> scale;
  std::vector<AnimationKey> rotation;
  std::vector<AnimationKey> color;
  /// Pictures shown one after the other on the object's sprite or image.
  std::vector<std::shared_ptr<Sprite>> frames;
  /// Pictures a second.
  float frameRate = 12;

  /// Seconds up to the last key or the end of the last picture.
  [[nodiscard]] float Duration() const;
};

/// Tracks of a child object, found by its path below the animator's object.
struct ChildTracks : AnimationTracks {
  std::string path;
};

/// A named state and its tracks.
struct AnimationState : AnimationTracks {
  std::string name;
  /// Seconds; 0 means up to the last key or picture of any track.
  float length = 0;
  /// Starts over at the end; otherwise holds the last values.
  bool loop = true;
  std::vector<ChildTracks> children;

  /// The state's length in seconds (its longest track when length is 0).
  [[nodiscard]] float Duration() const;
};

class StateAnimator : public Component {
 public:
  /// Content fields and the Play operation (see the header comment).
  static void Describe(ComponentType<StateAnimator>& type);

  /// The states, by name.
  std::vector<AnimationState> states;
  /// Played when the animator starts, unless something was played before.
  std::string defaultState;
  /// Multiplies the time (0 freezes the animator).
  float speed = 1;
  /// Runs on real time (goes on while the game is paused).
  bool unscaledTime = false;

  /// Plays the state from its start, unless it is already the current state
  /// and still playing. An unknown name is logged and changes nothing.
  void Play(const std::string& stateName);
  /// Plays the state from its start in any case.
  void PlayFromStart(const std::string& stateName);
  /// The name of the state playing (empty before any).
  [[nodiscard]] const std::string& currentState() const { return current_; }
  /// Seconds since the current state started.
  [[nodiscard]] float stateTime() const { return time_; }
  /// True while the current state has this name and has not reached its end (looping states never
  /// do).
  [[nodiscard]] bool IsPlaying(const std::string& stateName) const;
  /// The state with this name, nullptr when there is none.
  [[nodiscard]] const AnimationState* FindState(const std::string& stateName) const;

  /// Moves the current state on by this many seconds and applies its tracks
  /// (called by the animation step).
  void Advance(float seconds);

  void OnStart() override;
  void OnSwitchOn() override;

 private:
  void Apply();
  void FindChildren(const AnimationState& state);
  std::string current_;
  std::vector<Ref<SceneObject>> children_;  ///< of the current state, by its children's order
  float time_ = 0;
  bool finished_ = false;
};

/// Content codec of a state (see the header comment for the form).
template <>
struct FieldCodec<AnimationState> : PlainCopy<AnimationState> {
  static void Load(const nlohmann::json& j, AnimationState& out, LoadContext& c);
};
template <>
struct FieldCodec<ChildTracks> : PlainCopy<ChildTracks> {
  static void Load(const nlohmann::json& j, ChildTracks& out, LoadContext& c);
};

}  // namespace engine
