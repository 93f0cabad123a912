#include "engine/kit/register_kit_types.h"

#include "engine/audio/register_audio_types.h"
#include "engine/content/registry.h"
#include "engine/kit/countdown.h"
#include "engine/kit/feedback_player.h"
#include "engine/kit/random_offset.h"
#include "engine/render/register_render_types.h"
#include "engine/render/text_types.h"

namespace engine {

void RegisterKitTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterRenderTypes();
  RegisterTextTypes();
  RegisterAudioTypes();
  Registry& reg = Registry::Instance();

  reg.Enum<FeedbackStepKind>("FeedbackStepKind", {{"PlayClip", FeedbackStepKind::PlayClip},
                                                  {"PunchScale", FeedbackStepKind::PunchScale},
                                                  {"FlashColor", FeedbackStepKind::FlashColor},
                                                  {"ShakeCamera", FeedbackStepKind::ShakeCamera}});
  reg.Component<FeedbackPlayer>("FeedbackPlayer")
      .Field("steps", &FeedbackPlayer::steps)
      .Field("realTime", &FeedbackPlayer::realTime)
      .Field("playOnStart", &FeedbackPlayer::playOnStart)
      .Operation("Play", &FeedbackPlayer::Play)
      .Operation("Stop", &FeedbackPlayer::Stop);

  reg.Enum<CountdownFormat>("CountdownFormat", {{"Seconds", CountdownFormat::Seconds},
                                                {"MinutesSeconds", CountdownFormat::MinutesSeconds},
                                                {"Tenths", CountdownFormat::Tenths}});
  reg.Component<Countdown>("Countdown")
      .Field("startValue", &Countdown::startValue)
      .Field("currentTime", &Countdown::currentTime)
      .Field("label", &Countdown::label)
      .Field("format", &Countdown::format)
      .Field("playOnStart", &Countdown::playOnStart)
      .Field("loop", &Countdown::loop)
      .Field("realTime", &Countdown::realTime)
      .Field("onEnd", &Countdown::onEnd)
      .Operation("Play", &Countdown::Play)
      .Operation("Restart", &Countdown::Restart)
      .Operation("Stop", &Countdown::Stop)
      .Operation("SetStartValue", &Countdown::SetStartValue)
      .Operation("SetCurrentTime", &Countdown::SetCurrentTime);
  reg.Add<RandomOffset>();
}

}  // namespace engine
