#include "engine/anim/rig_animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/rig.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// More tracks than any character needs; a larger index is a caller's mistake.
constexpr int kMaxTracks = 16;
// Loops of one entry whose events fire in one step; a longer step (a frame
// of several seconds) skips the events of the loops before these.
constexpr int kMostLoopsFiredPerStep = 16;

// Maps the unwrapped trackTime to a time inside one play. At trackTime 2.5 with a duration of 1, a
// looping entry samples 0.5 and a one-shot holds at 1. The early return for a zero duration also
// keeps fmod from dividing by zero.
float LocalTime(const TrackEntry& e) {
  float d = e.duration();
  if (d <= 0) return 0;
  if (e.loop) return std::fmod(e.trackTime, d);
  return std::min(e.trackTime, d);
}

Color LerpColor(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

// Resizes and overwrites the whole pose, so one last used with another rig can be passed in.
// ApplyEntry indexes the pose by the rig's bone and slot numbers without checks and depends on
// these sizes.
void RigPose::SetToRest(const Rig& rig) {
  bones.resize(rig.bones.size());
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const RigBone& b = rig.bones[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  slots.resize(rig.slots.size());
  for (std::size_t i = 0; i < rig.slots.size(); ++i)
    slots[i] = {rig.slots[i].attachment, rig.slots[i].color};
}

float TrackEntry::duration() const {
  return animation ? animation->duration : 0;
}

RigAnimationState::RigAnimationState(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {}

// Creates tracks on demand: asking for track 3 first also makes empty tracks 0 to 2. The pointer
// is valid only until tracks_ next grows or is cleared.
RigAnimationState::Track* RigAnimationState::TrackAt(int track) {
  if (track < 0 || track >= kMaxTracks) {
    Log::Warning("Rig animation: there is no track " + std::to_string(track) + " (0 to " +
                 std::to_string(kMaxTracks - 1) + ")");
    return nullptr;
  }
  if (static_cast<std::size_t>(track) >= tracks_.size())
    tracks_.resize(static_cast<std::size_t>(track) + 1);
  return &tracks_[static_cast<std::size_t>(track)];
}

// Resolves the name once, so playing needs no further lookup. A null result lets callers give up
// before they touch the queue or the current entry.
std::unique_ptr<TrackEntry> RigAnimationState::MakeEntry(const std::string& name, bool loop) {
  const RigAnimation* animation = rig_ ? rig_->FindAnimation(name) : nullptr;
  if (!animation) {
    Log::Warning("Rig animation: there is no animation named '" + name + "' in the rig '" +
                 (rig_ ? rig_->name : std::string("(none)")) + "'");
    return nullptr;
  }
  auto entry = std::make_unique<TrackEntry>();
  entry->animation = animation;
  entry->name = name;
  entry->loop = loop;
  return entry;
}

// Makes the entry current and sets up the fade from what the track showed. A track blends at most
// two entries: if a fade is still running when current moves to mixingFrom, the older outgoing
// entry is dropped.
void RigAnimationState::Start(Track& track, std::unique_ptr<TrackEntry> entry) {
  if (track.current) {
    entry->mixDuration = MixFor(track.current->name, entry->name);
    track.mixingFrom = std::move(track.current);
  } else if (track.mixingFrom) {
    // Fading out to nothing: fade from that into the new one instead.
    entry->mixDuration = MixFor(track.mixingFrom->name, entry->name);
  } else {
    // Nothing was showing, so there is nothing to fade from and the entry appears at full
    // strength.
    entry->mixDuration = 0;
  }
  track.mixTime = 0;
  track.mixDuration = entry->mixDuration;
  if (track.mixDuration <= 0) track.mixingFrom.reset();
  track.current = std::move(entry);
}

bool RigAnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
  Track* track = TrackAt(trackIndex);
  if (!track) return false;
  // A looping entry never counts as complete, so repeating the call with its name does not restart
  // it. A finished one-shot fails this test and starts again from 0.
  if (track->current && track->current->name == name && !track->current->complete()) {
    track->current->loop = loop;
    track->queue.clear();
    return true;
  }
  std::unique_ptr<TrackEntry> entry = MakeEntry(name, loop);
  if (!entry) return false;
  // Cleared only once the name is known to exist, so a misspelt name leaves the queue intact.
  track->queue.clear();
  Start(*track, std::move(entry));
  return true;
}

bool RigAnimationState::AddAnimation(int trackIndex, const std::string& name, bool loop,
                                     float delay) {
  Track* track = TrackAt(trackIndex);
  if (!track) return false;
  std::unique_ptr<TrackEntry> entry = MakeEntry(name, loop);
  if (!entry) return false;
  entry->delay = delay;
  // A track fading out to nothing also has no current entry, so the new one starts at once and
  // fades in from the outgoing one. The delay is read only from queued entries and has no effect
  // here.
  if (!track->current && track->queue.empty())
    Start(*track, std::move(entry));
  else
    track->queue.push_back(std::move(entry));
  return true;
}

void RigAnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
  Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
  track.queue.clear();
  // A fade-out already under way keeps its progress when the track is cleared again.
  if (!track.current) return;
  track.mixDuration = defaultMix;
  track.mixTime = 0;
  track.mixingFrom = std::move(track.current);
  if (track.mixDuration <= 0) track.mixingFrom.reset();
}

void RigAnimationState::ClearTracks() {
  tracks_.clear();
}

const TrackEntry* RigAnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::string RigAnimationState::CurrentName(int track) const {
  const TrackEntry* e = GetCurrent(track);
  return e ? e->name : std::string();
}

// The pair has a direction: a mix from idle to throw says nothing about throw to idle. Setting the
// same pair again replaces its time.
void RigAnimationState::SetMix(const std::string& from, const std::string& to, float seconds) {
  for (Mix& m : mixes_) {
    if (m.from == from && m.to == to) {
      m.seconds = seconds;
      return;
    }
  }
  mixes_.push_back({from, to, seconds});
}

float RigAnimationState::MixFor(const std::string& from, const std::string& to) const {
  for (const Mix& m : mixes_)
    if (m.from == from && m.to == to) return m.seconds;
  return defaultMix;
}

void RigAnimationState::Update(float seconds) {
  float dt = seconds * timeScale;
  // Time never runs backwards. A step of zero changes no track and fires nothing.
  if (dt <= 0) return;
  for (std::size_t i = 0; i < tracks_.size(); ++i)
    AdvanceTrack(static_cast<int>(i), tracks_[i], dt);
  // Called once the tracks are consistent: a callback may set animations.
  std::vector<Pending> fired;
  // Swapping leaves pending_ empty before the first callback, so a nested Update collects into its
  // own list. Notices already taken are still delivered if a callback clears the tracks.
  fired.swap(pending_);
  for (const Pending& p : fired) {
    if (p.isEvent && onEvent)
      onEvent(p.track, p.name);
    else if (!p.isEvent && onComplete)
      onComplete(p.track, p.name);
  }
}

void RigAnimationState::AdvanceTrack(int trackIndex, Track& track, float dt) {
  // The outgoing entry keeps moving while it fades but fires no events. The fade itself runs on
  // dt, untouched by either entry's timeScale.
  if (track.mixingFrom) {
    track.mixingFrom->trackTime += dt * track.mixingFrom->timeScale;
    track.mixTime += dt;
    if (track.mixTime >= track.mixDuration) track.mixingFrom.reset();
  }
  // Each pass plays the current entry on until its time is used up or the
  // next queued one takes over with what is left.
  float left = dt;
  // One pass for the current entry and one for each queued one, at most.
  const std::size_t passes = track.queue.size() + 1;
  for (std::size_t pass = 0; track.current && left > 0 && pass < passes; ++pass) {
    TrackEntry& e = *track.current;
    float step = left * e.timeScale;
    float before = e.trackTime;
    float after = before + step;
    float d = e.duration();
    if (!e.loop && d > 0) after = std::min(after, std::max(before, d));

    // The time at which the next queued entry takes over, if it is within this step.
    float handOver = -1;
    if (!track.queue.empty()) {
      const TrackEntry& next = *track.queue.front();
      if (next.delay > 0) {
        if (before + step >= next.delay) handOver = std::max(before, next.delay);
      } else if (d <= 0) {
        // An entry without length gives way at once and uses up no time.
        handOver = before;
      } else if (!e.loop) {
        if (before + step >= d) handOver = d;
      } else if (std::floor((before + step) / d) > std::floor(before / d)) {
        // The next loop boundary. With a duration of 1, going from 0.9 to 1.2 crosses from loop 0
        // into loop 1, so the hand-over is at 1.
        handOver = (std::floor(before / d) + 1) * d;
      }
    }
    if (handOver >= 0) after = std::min(after, handOver);

    // The time is already cut at the hand-over, so events of the old entry beyond that point do
    // not fire.
    FireEvents(trackIndex, e, before, after);
    e.trackTime = after;
    // Converts entry time back to track time. A one-shot of length 1 at 0.9 with 0.3 left hands
    // over at 1, uses 0.1 and leaves 0.2 for the next entry; at timeScale 2 the same stretch uses
    // 0.05. A frozen entry takes the whole step, which avoids dividing by zero.
    float used = e.timeScale > 0 ? (after - before) / e.timeScale : left;
    left = handOver >= 0 ? std::max(0.0f, left - used) : 0;
    if (handOver < 0) break;
    std::unique_ptr<TrackEntry> next = std::move(track.queue.front());
    track.queue.erase(track.queue.begin());
    // Start moves the entry behind e into mixingFrom or frees it, so e must not be used after this
    // call.
    Start(track, std::move(next));
  }
}

void RigAnimationState::FireEvents(int trackIndex, const TrackEntry& e, float before, float after) {
  float d = e.duration();
  if (d <= 0 || after <= before) return;
  if (!e.loop) {
    bool reachesEnd = before < d && after >= d;
    for (const RigEvent& ev : e.animation->events)
      if (ev.time >= before && (ev.time < after || (reachesEnd && ev.time <= d)))
        pending_.push_back({trackIndex, true, ev.name});
    if (reachesEnd) pending_.push_back({trackIndex, false, e.name});
    return;
  }
  // Loop by loop: events at [before, after), a completion at each loop's end.
  // Loops are counted, not summed (a sum of short loops can stop growing), and
  // a step over more loops than anyone could see fires only the last few.
  double first = std::floor(static_cast<double>(before) / d);
  double last = std::floor(static_cast<double>(after) / d);
  first = std::max(first, last - (kMostLoopsFiredPerStep - 1));
  for (int i = 0; i < kMostLoopsFiredPerStep && first + i <= last; ++i) {
    double loopStart = (first + i) * d;
    for (const RigEvent& ev : e.animation->events) {
      double at = loopStart + ev.time;
      if (at >= before && at < after) pending_.push_back({trackIndex, true, ev.name});
    }
    double end = loopStart + d;
    if (end > before && end <= after) pending_.push_back({trackIndex, false, e.name});
  }
}

// Keys are offset from the rest pose, not from the pose passed in, so tracks replace each other
// instead of adding up: rest 10 with a key of 30 gives 40 whatever a lower track wrote. Channels
// without keys keep their value.
void RigAnimationState::ApplyEntry(const TrackEntry& entry, RigPose& pose) const {
  const RigAnimation& anim = *entry.animation;
  float t = LocalTime(entry);
  float v[4];
  for (const RigBoneTimeline& line : anim.bones) {
    const RigBone& rest = rig_->bones[static_cast<std::size_t>(line.bone)];
    RigPose::Bone& b = pose.bones[static_cast<std::size_t>(line.bone)];
    if (SampleKeys(line.rotate, t, v)) b.rotation = rest.rotation + v[0];
    if (SampleKeys(line.translate, t, v)) b.x = rest.x + v[0], b.y = rest.y + v[1];
    if (SampleKeys(line.scale, t, v)) b.scaleX = rest.scaleX * v[0], b.scaleY = rest.scaleY * v[1];
  }
  for (const RigSlotTimeline& line : anim.slots) {
    RigPose::Slot& s = pose.slots[static_cast<std::size_t>(line.slot)];
    // A picture swap holds the picture shown until its first key.
    if (!line.attachment.empty() && t >= line.attachment.front().time &&
        SampleKeys(line.attachment, t, v))
      s.attachment = static_cast<int>(std::lround(v[0]));
    if (SampleKeys(line.color, t, v)) s.color = {v[0], v[1], v[2], v[3]};
    // Must follow the colour, which writes all four channels; the alpha timeline then overrides
    // that alpha.
    if (SampleKeys(line.alpha, t, v)) s.color.a = v[0];
  }
}

void RigAnimationState::Apply(RigPose& pose) const {
  if (!rig_) return;
  pose.SetToRest(*rig_);
  for (const Track& track : tracks_) {
    if (!track.mixingFrom) {
      if (track.current) ApplyEntry(*track.current, pose);
      continue;
    }
    // A cross-fade: the pose with the old entry and with the new one (or
    // with nothing, when the track is being cleared), blended.
    float alpha = track.mixDuration > 0 ? std::min(1.0f, track.mixTime / track.mixDuration) : 1;
    // Both copies start from the tracks below, so a channel keyed by just one entry blends with
    // that lower pose. The scratch poses are members to reuse their storage, so two threads must
    // not call Apply on one state at once.
    under_ = pose;
    from_ = pose;
    ApplyEntry(*track.mixingFrom, from_);
    if (track.current) ApplyEntry(*track.current, under_);
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
      const RigPose::Bone& a = from_.bones[i];
      const RigPose::Bone& b = under_.bones[i];
      pose.bones[i] = {Lerp(a.x, b.x, alpha), Lerp(a.y, b.y, alpha),
                       Lerp(a.rotation, b.rotation, alpha), Lerp(a.scaleX, b.scaleX, alpha),
                       Lerp(a.scaleY, b.scaleY, alpha)};
    }
    for (std::size_t i = 0; i < pose.slots.size(); ++i) {
      // The picture switches at once to the new entry's; colours fade.
      pose.slots[i].attachment = under_.slots[i].attachment;
      pose.slots[i].color = LerpColor(from_.slots[i].color, under_.slots[i].color, alpha);
    }
  }
}

}  // namespace engine
