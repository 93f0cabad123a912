/*
 * Gives each test its own data folder and runtime, then steps time in fixed frames, so results
 * don't depend on the clock.
 */
#include "tests/support/runtime_fixture.h"

#include <atomic>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"

namespace testsupport {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  std::random_device seed;
  // The counter keeps names distinct within one process even if the random number repeats.
  auto path = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(seed()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path);
  return path;
}

void RuntimeTest::SetUp() {
  engine::Log::Clear();
  dataDir_ = MakeTempFolder("storybook-test");
  engine::Preferences::Close();
  engine::DataFolder::SetPath(dataDir_);
  runtime_ = std::make_unique<engine::Runtime>();
}

void RuntimeTest::TearDown() {
  runtime_.reset();
  engine::Preferences::Close();
  // With an error code, a failed removal doesn't throw out of the teardown.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void RuntimeTest::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime_->Frame(kFrame);
}

void RuntimeTest::Seconds(double seconds) {
  // Rounds up, so 0.02 s runs 2 frames; the small subtraction stops a quotient like
  // 30.000000000000004 from costing an extra frame.
  Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

}  // namespace testsupport
