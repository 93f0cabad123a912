/*
 * Speaks page voices one at a time over a shared narration channel and keeps a clock the text can
 * follow. A request waits in pending_, moves to current_ when the channel is free, and is cleared
 * by the frame update once its clip length has passed. The narrators share speaking_, which names
 * the one holding the channel. The clock adds up frame times instead of asking the player, so it
 * also runs without sound.
 */
#include "game/storybook/narration/page_narrator.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/si_audio_manger.h"

namespace Storybook {
namespace {

engine::AudioPlayer* NarrationPlayer() {
  CL_AudioType* channel = SI_AudioManger::_Narracao.get();
  engine::SceneObject* emitter = channel ? channel->_GO_EmitterPadrao.Get() : nullptr;
  return emitter ? emitter->GetComponent<engine::AudioPlayer>() : nullptr;
}

}  // namespace

uint64_t PageNarrator::Speak(std::shared_ptr<const NarrationVoice> voice) {
  // A newer request replaces one still waiting: only the text typed now is read.
  pending_ = Saying{++lastTicket_, std::move(voice), 0};
  if (!current_ && ChannelFree()) StartPending();
  return lastTicket_;
}

// Empty while the ticket waits, and again after it has ended or been replaced.
std::optional<double> PageNarrator::Elapsed(uint64_t ticket) const {
  if (current_ && current_->ticket == ticket) return current_->elapsed;
  return std::nullopt;
}

// A holder with nothing current no longer blocks the others.
bool PageNarrator::ChannelFree() const {
  PageNarrator* other = speaking_.Get();
  return !other || other == this || !other->current_;
}

void PageNarrator::StartPending() {
  current_ = std::move(pending_);
  pending_.reset();
  // Counting starts on the next frame, because this frame's delta covers time before the clip
  // began.
  current_->startFrame = engine::Runtime::Current().time().frameCount();
  paused_ = false;
  speaking_ = engine::Ref<PageNarrator>(this);
  CL_AudioType* channel = SI_AudioManger::_Narracao.get();
  if (!channel) return;  // No channel (a scene without sound): the pace still holds.
  channel->PlayAndKill(current_->voice->clip);
  FollowVolume();
}

void PageNarrator::FollowVolume() {
  // The narration is heard under its own volume and the general one, also
  // when a grown-up moves a slider while it speaks.
  CL_AudioType* channel = SI_AudioManger::_Narracao.get();
  engine::AudioPlayer* player = NarrationPlayer();
  if (!channel || !player || speaking_.Get() != this) return;
  // The two volumes multiply: 0.5 and 0.5 give 0.25.
  float volume = channel->_GetVolume(true) * CL_AudioType::_GetVolume_Geral(true);
  if (player->volume() != volume) player->SetVolume(volume);
}

void PageNarrator::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine::AudioPlayer* player = NarrationPlayer();
  if (!player || speaking_.Get() != this) return;
  if (paused)
    player->Pause();
  else
    player->UnPause();
}

void PageNarrator::OnFrame() {
  engine::TimeState& time = engine::Runtime::Current().time();
  SetPaused(current_ && time.timeScale() == 0);
  if (current_) FollowVolume();
  if (current_ && time.frameCount() > current_->startFrame) {
    current_->elapsed += time.deltaTime();
    if (current_->elapsed >= current_->voice->clip->length()) {
      current_.reset();
      if (speaking_.Get() == this) speaking_ = nullptr;
    }
  }
  // Runs after the ending above, so a waiting voice can start in the same frame. It also picks up
  // a channel another narrator has released.
  if (!current_ && pending_ && ChannelFree()) StartPending();
}

void PageNarrator::OnSwitchOff() {
  pending_.reset();
  // Only the holder stops the channel; otherwise another narrator's voice would be cut off.
  if (current_ && speaking_.Get() == this) {
    if (CL_AudioType* channel = SI_AudioManger::_Narracao.get()) channel->Stop(false);
    speaking_ = nullptr;
  }
  current_.reset();
}

}  // namespace Storybook
