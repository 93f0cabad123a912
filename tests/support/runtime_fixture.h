#pragma once
// A fresh runtime with a fixed frame time and a fresh, temporary data folder
// for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/runtime.h"

namespace testsupport {

class RuntimeTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  void SetUp() override;
  void TearDown() override;
  /// Runs whole frames of kFrame seconds.
  void Frames(int count);
  /// Runs frames until at least this many seconds of real time have passed.
  void Seconds(double seconds);
  engine::Runtime& rt() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  std::filesystem::path dataDir_;
};

/// A unique empty temporary folder, removed by the caller.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace testsupport
