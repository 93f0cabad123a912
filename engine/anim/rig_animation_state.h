#pragma once
// What a rig plays: tracks of animations, each with a queue and a short
// cross-fade from the animation it replaced. Higher tracks are applied over
// lower ones (they set only what their animation keys). Plain data, no scene
// objects: the RigPlayer component advances it and applies the pose.
//
//   state.SetAnimation(0, "idle_ball", true);
//   state.AddAnimation(0, "throw", false);     // after idle_ball's current loop
//   state.AddAnimation(0, "idle", true);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Rig;
struct RigAnimation;

/// The local pose of every bone and the look of every slot.
struct RigPose {
  struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    int attachment = -1;
    Color color{1, 1, 1, 1};
  };
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  /// The rig's rest pose.
  void SetToRest(const Rig& rig);
};

/// One animation playing (or queued) on a track.
struct TrackEntry {
  const RigAnimation* animation = nullptr;
  std::string name;
  bool loop = false;
  /// Seconds played (not wrapped by loops).
  float trackTime = 0;
  /// Multiplies the state's time scale for this entry.
  float timeScale = 1;
  /// Cross-fade from the entry it replaces, in seconds.
  float mixDuration = 0;
  /// A queued entry starts after this many seconds of the one before it (an
  /// entry added with a delay of 0 or less starts when the one before completes
  /// its play or its current loop).
  float delay = 0;

  /// Seconds of one play.
  [[nodiscard]] float duration() const;
  /// True once a non-looping entry reached its end (it then holds its last pose).
  [[nodiscard]] bool complete() const { return !loop && trackTime >= duration(); }
};

class RigAnimationState {
 public:
  explicit RigAnimationState(std::shared_ptr<const Rig> rig = nullptr);

  /// Plays the animation on the track now, replacing what played there (with a
  /// cross-fade) and dropping its queue. When that name is already playing
  /// there and has not completed, it keeps running from where it is (only its
  /// loop flag changes). An unknown name is logged and changes nothing; false then.
  bool SetAnimation(int track, const std::string& name, bool loop);
  /// Queues the animation after the last one of the track (plays at once on
  /// an empty track). delay > 0: seconds after the previous entry started.
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  /// Fades the track out to the pose below it, then empties it.
  void ClearTrack(int track);
  /// Empties every track at once (the rig goes back to rest on the next apply).
  void ClearTracks();

  /// The entry playing on a track, null when it is empty. Valid until the
  /// track next changes.
  [[nodiscard]] const TrackEntry* GetCurrent(int track) const;
  /// Name of the animation playing on a track, empty when none.
  [[nodiscard]] std::string CurrentName(int track = 0) const;
  /// Number of tracks in use (the highest used track + 1).
  [[nodiscard]] int trackCount() const { return static_cast<int>(tracks_.size()); }

  /// Multiplies every track's time (0 freezes the rig).
  float timeScale = 1;
  /// Cross-fade used between two animations without a mix of their own.
  float defaultMix = 0.15f;
  /// A cross-fade for one pair of animations (overrides defaultMix).
  void SetMix(const std::string& from, const std::string& to, float seconds);
  [[nodiscard]] float MixFor(const std::string& from, const std::string& to) const;

  /// Called when an animation's key time with a named event is passed.
  std::function<void(int track, const std::string& event)> onEvent;
  /// Called when an entry completes a play (every loop for looping ones).
  std::function<void(int track, const std::string& animation)> onComplete;

  /// Moves every track on by seconds (times the time scales), starts queued
  /// entries that are due and fires events.
  void Update(float seconds);
  /// Writes the pose of the current animations over the rest pose.
  void Apply(RigPose& pose) const;

  [[nodiscard]] const std::shared_ptr<const Rig>& rig() const { return rig_; }

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::unique_ptr<TrackEntry> mixingFrom;  ///< fading out (to nothing when current is null)
    float mixTime = 0;
    float mixDuration = 0;
    std::vector<std::unique_ptr<TrackEntry>> queue;
  };
  struct Mix {
    std::string from, to;
    float seconds;
  };
  std::unique_ptr<TrackEntry> MakeEntry(const std::string& name, bool loop);
  void Start(Track& track, std::unique_ptr<TrackEntry> entry);
  Track* TrackAt(int track);
  void AdvanceTrack(int trackIndex, Track& track, float seconds);
  void ApplyEntry(const TrackEntry& entry, RigPose& pose) const;
  void FireEvents(int trackIndex, const TrackEntry& entry, float before, float after);

  std::shared_ptr<const Rig> rig_;
  std::vector<Track> tracks_;
  std::vector<Mix> mixes_;
  struct Pending {
    int track;
    bool isEvent;  ///< an event, otherwise a completion
    std::string name;
  };
  std::vector<Pending> pending_;
  mutable RigPose under_, from_;  // scratch poses of a cross-fade
};

}  // namespace engine
