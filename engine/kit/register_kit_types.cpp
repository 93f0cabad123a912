/*
 * Fills the content registry for the kit: the render, text and audio types go in first, then each
 * of the kit's enums just ahead of the component that reads it.
 */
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
  RegisterRenderTypes();
  RegisterTextTypes();
  RegisterAudioTypes();
  Registry& reg = Registry::Instance();

  reg.Enum<FeedbackStepKind>("FeedbackStepKind", {{"PlayClip", FeedbackStepKind::PlayClip},
                                                  {"PunchScale", FeedbackStepKind::PunchScale},
                                                  {"FlashColor", FeedbackStepKind::FlashColor},
                                                  {"ShakeCamera", FeedbackStepKind::ShakeCamera}});
  reg.Add<FeedbackPlayer>();

  reg.Enum<CountdownFormat>("CountdownFormat", {{"Seconds", CountdownFormat::Seconds},
                                                {"MinutesSeconds", CountdownFormat::MinutesSeconds},
                                                {"Tenths", CountdownFormat::Tenths}});
  // RandomOffset needs no enum of its own, as its fields are a plain vector and a number, so it
  // can share this call with Countdown.
  reg.Add<Countdown, RandomOffset>();
}

}  // namespace engine
