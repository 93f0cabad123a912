/*
 * Keeps a table of silent voices and works out from clock readings whether a voice has played its
 * clip's length. Play stamps the start, Pause banks the seconds played and Resume stamps a new
 * start, so the end test needs no per-frame work. Queries run that test themselves, so a finished
 * voice reads as gone even before Update drops it. Plays and volume changes go into records that
 * outlive the voices.
 */
#include "engine/audio/null_audio_device.h"

#include "engine/audio/audio_clip.h"

namespace engine {

NullAudioDevice::NullAudioDevice(std::function<double()> clock) : clock_(std::move(clock)) {}

double NullAudioDevice::Now() const {
  return clock_ ? clock_() : counted_;
}

// A 2-second clip started at 10, paused at 10.5 and resumed at 20 has played 0.5 + 1.5 = 2 seconds
// at 21.5, so it has ended. While paused, just the banked time counts.
bool NullAudioDevice::Ended(const State& s) const {
  if (s.voice.play.loop) return false;
  double played = s.playedBefore + (s.voice.paused ? 0 : Now() - s.resumedAt);
  // A little slack: summed frame times fall just short of round lengths.
  return played + 1e-6 >= s.voice.length;
}

VoiceId NullAudioDevice::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  State s;
  // The id is raised before it is stored, so the first voice is 1 and 0 stays free to mean that
  // nothing started.
  s.voice.play = {++lastVoice_,   request.objectPath, request.clip->name(),
                  request.volume, request.loop,       Now()};
  s.voice.length = request.clip->length();
  s.voice.volume = request.volume;
  s.resumedAt = s.voice.play.realTime;
  plays_.push_back(s.voice.play);
  voices_[lastVoice_] = std::move(s);
  return lastVoice_;
}

void NullAudioDevice::Stop(VoiceId voice) {
  voices_.erase(voice);
}

void NullAudioDevice::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  // Pausing twice would bank the same stretch twice, so a paused voice is left alone.
  if (it == voices_.end() || it->second.voice.paused || Ended(it->second)) return;
  it->second.playedBefore += Now() - it->second.resumedAt;
  it->second.voice.paused = true;
}

void NullAudioDevice::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.voice.paused) return;
  it->second.voice.paused = false;
  it->second.resumedAt = Now();
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || Ended(it->second)) return;
  it->second.voice.volume = volume;
  volumeChanges_.push_back(
      {voice, it->second.voice.play.objectPath, it->second.voice.play.clipName, volume});
}

bool NullAudioDevice::IsActive(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !Ended(it->second);
}

void NullAudioDevice::Update(double realSeconds) {
  counted_ += realSeconds;
  std::erase_if(voices_, [this](const auto& entry) { return Ended(entry.second); });
}

void NullAudioDevice::StopAll() {
  voices_.clear();
}

const NullAudioDevice::Voice* NullAudioDevice::FindVoice(VoiceId voice) const {
  auto it = voices_.find(voice);
  // The pointer leads into the map's own node, so it holds until that voice is erased.
  return it == voices_.end() || Ended(it->second) ? nullptr : &it->second.voice;
}

std::vector<const NullAudioDevice::Voice*> NullAudioDevice::ActiveVoices() const {
  std::vector<const Voice*> out;
  for (const auto& [id, state] : voices_)
    if (!Ended(state)) out.push_back(&state.voice);
  return out;
}

void NullAudioDevice::ClearRecords() {
  plays_.clear();
  volumeChanges_.clear();
}

}  // namespace engine
