#pragma once
// A rig: a tree of bones, slots that hang pictures on the bones in draw
// order, and named animations of both. Read from "NAME.rig.json" through
// Resources::Load<Rig>("rigs/NAME"). Rig space is in pixels with y up; a
// world-space player divides by pixelsPerUnit, a canvas player draws one
// rig pixel per canvas unit.
//
//   {"pixelsPerUnit": 100,
//    "bones": [{"name": "root"},
//              {"name": "arm", "parent": "root", "x": 10, "y": 80, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "hand", "bone": "arm", "color": "#FFFFFF", "attachment": "open",
//               "attachments": [{"name": "open", "picture": "pictures/rigs/nina/hand",
//                                "pivot": [0.5, 0.5], "x": 0, "y": 0, "rotation": 0,
//                                "scale": [1, 1]}]}],
//    "animations": {"wave": {
//      "duration": 1,
//      "bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": [0.4, 0, 0.6, 1]},
//                                   {"time": 1, "value": 30}],
//                        "translate": [{"time": 0, "x": 0, "y": 0}],
//                        "scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]}},
//      "slots": {"hand": {"attachment": [{"time": 0.5, "name": "open"}],
//                         "color": [{"time": 0, "color": "#FFFFFFFF"}],
//                         "alpha": [{"time": 0, "value": 1}]}},
//      "events": [{"time": 0.5, "name": "release"}]}}}
//
// Bone keys are offsets from the bone's rest pose (rotate adds degrees,
// translate adds pixels, scale multiplies). A key's "curve" shapes the way to
// the next key: "linear" (default), "stepped", or a cubic curve [x1, y1, x2, y2]
// from (0, 0) to (1, 1). Slot lists are in draw order, first drawn first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class LoadContext;
class Sprite;

/// How a key moves on to the next one.
struct KeyCurve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  /// The eased fraction at a time fraction t in 0..1.
  [[nodiscard]] float Evaluate(float t) const;
};

/// A key of one to four numbers (an angle, x and y, or a colour).
struct RigKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
  KeyCurve curve;
};

/// A timeline's values at a time: held before the first and after the last
/// key, eased between keys. False when the timeline has no keys.
bool SampleKeys(const std::vector<RigKey>& keys, float time, float out[4]);

struct RigBone {
  std::string name;
  int parent = -1;  ///< index of the parent bone, -1 at the root; parents come first
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// A picture a slot can show, placed in its bone's space.
struct RigAttachment {
  std::string name;
  std::string picturePath;
  std::shared_ptr<Sprite> sprite;  ///< the picture with the attachment's pivot; null when missing
  Vec2 pivot{0.5f, 0.5f};          ///< fraction of the picture placed at (x, y)
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct RigSlot {
  std::string name;
  int bone = 0;
  Color color{1, 1, 1, 1};
  int attachment = -1;  ///< the one shown at rest, -1 for none
  std::vector<RigAttachment> attachments;
  /// Index of the attachment with this name, -1 when there is none.
  [[nodiscard]] int FindAttachment(const std::string& name) const;
};

struct RigBoneTimeline {
  int bone = 0;
  std::vector<RigKey> rotate, translate, scale;
};

struct RigSlotTimeline {
  int slot = 0;
  /// v[0] is the attachment index (-1 hides the slot); always stepped.
  std::vector<RigKey> attachment;
  std::vector<RigKey> color, alpha;
};

struct RigEvent {
  float time = 0;
  std::string name;
};

/// Shortest play an animation may last, in seconds: content asking for less
/// is given this much, with a message.
inline constexpr float kShortestRigAnimation = 0.001f;

struct RigAnimation {
  std::string name;
  float duration = 0;  ///< seconds; the last key when not given
  std::vector<RigBoneTimeline> bones;
  std::vector<RigSlotTimeline> slots;
  std::vector<RigEvent> events;  ///< sorted by time
};

class Rig {
 public:
  std::string name;
  float pixelsPerUnit = 100;
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;  ///< in draw order
  std::vector<RigAnimation> animations;

  [[nodiscard]] int FindBone(const std::string& boneName) const;
  [[nodiscard]] int FindSlot(const std::string& slotName) const;
  [[nodiscard]] const RigAnimation* FindAnimation(const std::string& animationName) const;

  /// Reads a rig from its JSON text; every fault is reported through the
  /// context with its JSON path. Null when the rig cannot be used. Pictures
  /// are loaded through Resources; a missing picture is logged there and its
  /// attachment draws nothing.
  [[nodiscard]] static std::shared_ptr<Rig> Parse(const std::string& text, const std::string& name,
                                                  LoadContext& context);
  /// Makes Resources read rigs from ".rig.json" files.
  static void RegisterLoader();
};

}  // namespace engine
