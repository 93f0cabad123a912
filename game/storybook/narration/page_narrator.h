#pragma once
// Reads a page's texts aloud on the narration channel, one voice at a time
// across the book: a voice asked for while another page's voice still speaks
// waits for it. A tap that finishes the typing leaves the voice speaking; the
// page copy going (a page turn) stops it; a panel that pauses the game (time
// scale 0) pauses it. The typewriter of the same object asks for the voice and
// paces its letters by `Elapsed`.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/storybook/narration/narration_voices.h"

namespace Storybook {

class PageNarrator : public engine::Component {
 public:
  // Queues the voice after what this narrator is saying; returns its ticket.
  uint64_t Speak(std::shared_ptr<const NarrationVoice> voice);
  // Seconds of the ticket's voice heard so far; nothing before it starts (or
  // for an unknown ticket).
  [[nodiscard]] std::optional<double> Elapsed(uint64_t ticket) const;
  // Something of this narrator is still to be heard.
  [[nodiscard]] bool Busy() const { return current_ || pending_; }

  void OnFrame() override;
  void OnSwitchOff() override;

 private:
  struct Saying {
    uint64_t ticket = 0;
    std::shared_ptr<const NarrationVoice> voice;
    double elapsed = 0;
    uint64_t startFrame = 0;  // heard from the frame after this one on
  };
  // Nobody else is speaking: the narration channel is free for this one.
  [[nodiscard]] bool ChannelFree() const;
  void StartPending();
  void SetPaused(bool paused);
  void FollowVolume();

  std::optional<Saying> current_;
  std::optional<Saying> pending_;
  uint64_t lastTicket_ = 0;
  bool paused_ = false;
  // The narrator whose voice the channel plays now.
  static inline engine::Ref<PageNarrator> speaking_;
};

}  // namespace Storybook
