#pragma once
// The runtime's audio: owns the one audio device (the null device unless the
// application installs the mixer) and lets it take back ended voices once a
// frame. Audio players find it through the current runtime.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/runtime.h"

namespace engine {

class NullAudioDevice;

class AudioService : public RuntimeService {
 public:
  /// Without a device, a NullAudioDevice counting the runtime's real time.
  explicit AudioService(std::unique_ptr<AudioDevice> device = nullptr);
  ~AudioService() override;

  /// The runtime's audio service, added with the null device when it has none.
  static AudioService& Of(Runtime& runtime);
  /// The current runtime's audio service, or nullptr (never adds one).
  [[nodiscard]] static AudioService* Find();

  [[nodiscard]] AudioDevice& device() { return *device_; }
  /// The device when it is the null device (tests read its records), else nullptr.
  [[nodiscard]] NullAudioDevice* nullDevice() const;
  /// Replaces the device; everything playing on the old one ends.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  /// Changes with every device, so a voice of an earlier device is never
  /// taken for one of the current device.
  [[nodiscard]] uint64_t deviceGeneration() const { return generation_; }

  /// Ends the voices whose sound is over (after the frame's animations).
  void AdvanceAnimations() override;

 private:
  std::unique_ptr<AudioDevice> device_;
  uint64_t generation_ = 0;
};

}  // namespace engine
