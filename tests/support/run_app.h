#pragma once
// Runs the storybook executable for end-to-end tests and captures what it
// printed, so a test can check exit status and messages as a user would see them.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct AppRun {
  int exitCode = -1;
  std::string output;  ///< standard output and standard error together
};

/// Where and with which environment a run starts (empty: as the test does).
struct RunPlace {
  std::filesystem::path workingDir;
  std::vector<std::string> set;    ///< "NAME=value"
  std::vector<std::string> unset;  ///< names removed from the environment
};

/// Runs `binary args...` with the dummy SDL drivers and waits for it.
AppRun RunApp(const std::filesystem::path& binary, const std::vector<std::string>& args,
              const RunPlace& place = {});

}  // namespace testsupport
