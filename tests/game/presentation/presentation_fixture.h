#pragma once
// A fresh runtime with the audio channels made on request and short clips,
// for the presentation tests.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/audio/si_audio_manger.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/runtime_fixture.h"

namespace presentationtest {

class PresentationTest : public testsupport::RuntimeTest {
 protected:
  // The three channels, under a sound parent kept across scene loads.
  void MakeChannels() {
    engine::SceneObject& parent = rt().CreateObject("SoundParent");
    rt().KeepAcrossLoads(parent);
    Storybook::SI_AudioManger::Init(&parent);
  }
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& path, double seconds = 0.2) {
    return engine::AudioClip::FromBytes(path, audiotest::MakeWav(seconds));
  }
  engine::NullAudioDevice& device() { return *engine::AudioService::Of(rt()).nullDevice(); }
  // How many sounds of that clip were started, and on which object the last one.
  int PlaysOf(const std::string& clip, std::string* lastObject = nullptr) {
    int n = 0;
    for (const auto& play : device().plays())
      if (play.clipName == clip) {
        ++n;
        if (lastObject) *lastObject = play.objectPath;
      }
    return n;
  }
};

}  // namespace presentationtest
