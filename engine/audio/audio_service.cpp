/*
 * Keeps one audio device for the runtime and updates it in the animation step. A missing device is
 * replaced by the null one, so device_ is set after construction and after SetDevice.
 */
#include "engine/audio/audio_service.h"

#include <atomic>

#include "engine/audio/null_audio_device.h"

namespace engine {
namespace {

std::atomic<uint64_t> lastGeneration{0};

std::unique_ptr<AudioDevice> OrNullDevice(std::unique_ptr<AudioDevice> device) {
  if (device) return device;
  // The clock looks up the runtime at each call and reads 0 while none exists.
  return std::make_unique<NullAudioDevice>(
      [] { return Runtime::Exists() ? Runtime::Current().time().realTime() : 0.0; });
}

}  // namespace

AudioService::AudioService(std::unique_ptr<AudioDevice> device)
    : device_(OrNullDevice(std::move(device))), generation_(++lastGeneration) {}

AudioService::~AudioService() {
  device_->StopAll();
}

AudioService& AudioService::Of(Runtime& runtime) {
  if (auto* service = runtime.GetService<AudioService>()) return *service;
  return runtime.AddService(std::make_unique<AudioService>());
}

AudioService* AudioService::Find() {
  return Runtime::Exists() ? Runtime::Current().GetService<AudioService>() : nullptr;
}

NullAudioDevice* AudioService::nullDevice() const {
  return dynamic_cast<NullAudioDevice*>(device_.get());
}

void AudioService::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Old voices are stopped before their device is destroyed; the new generation then disowns the
  // voice numbers players still hold.
  device_->StopAll();
  device_ = OrNullDevice(std::move(device));
  generation_ = ++lastGeneration;
}

void AudioService::AdvanceAnimations() {
  device_->Update(Runtime::Exists() ? Runtime::Current().time().unscaledDeltaTime() : 0.0);
}

}  // namespace engine
