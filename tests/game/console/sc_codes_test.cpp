#include "game/console/sc_codes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace Storybook {
namespace {

constexpr int kUntouched = -12345;

struct DecodeCase {
  std::string line;
  std::string command;
  int value;
};

TEST(ScCodesDecode, SplitsCommandAndWholeNumber) {
  const std::vector<DecodeCase> cases = {
      {"PONTOS 12", "PONTOS", 12},
      {"abc -7", "abc", -7},
      {"abc +7", "abc", 7},
      {"abc 0", "abc", 0},
      {"abc 2147483647", "abc", 2147483647},
      {"abc -2147483648", "abc", -2147483647 - 1},
      // Not a number: the line comes back whole and Value is left alone.
      {"abc def", "abc def", kUntouched},
      {"abc 12x", "abc 12x", kUntouched},
      {"abc 1.5", "abc 1.5", kUntouched},
      {"abc +", "abc +", kUntouched},
      {"abc -", "abc -", kUntouched},
      {"abc +-5", "abc +-5", kUntouched},
      {"abc 99999999999", "abc 99999999999", kUntouched},
      {"abc 2147483648", "abc 2147483648", kUntouched},
      {"abc ", "abc ", kUntouched},
      {" 5", "", 5},
      // One piece.
      {"abc", "abc", kUntouched},
      {"", "", kUntouched},
      {"abc\t12", "abc\t12", kUntouched},
      // Three or more pieces, empty ones included.
      {"abc 1 2", "", kUntouched},
      {"abc  12", "", kUntouched},
      {"  ", "", kUntouched},
  };
  for (const DecodeCase& c : cases) {
    int value = kUntouched;
    EXPECT_EQ(Sc_Codes::DecodeCMD(c.line, value), c.command) << '"' << c.line << '"';
    EXPECT_EQ(value, c.value) << '"' << c.line << '"';
  }
}

class ScCodesRun : public ::testing::Test {
 protected:
  // The table is process-wide: put back whatever a test added.
  void SetUp() override {
    saved_ = Sc_Codes::Commands();
    engine::Log::Clear();
  }
  void TearDown() override { Sc_Codes::Commands() = saved_; }

 private:
  std::map<std::string, std::function<void(int)>> saved_;
};

TEST_F(ScCodesRun, WithTheEmptyTableAnyLineChangesNothingAndLogsNothing) {
  for (const char* line : {"PONTOS 12", "pontos 12", "abc def", "abc 1 2", "", "abc "}) {
    Sc_Codes::_Run(line);
    EXPECT_TRUE(engine::Log::Entries().empty()) << line;
    EXPECT_TRUE(Sc_Codes::Commands().empty()) << line;
  }
}

TEST_F(ScCodesRun, RunsTheUpperCasedCommandWithItsNumber) {
  std::vector<int> calls;
  Sc_Codes::Commands()["PONTOS"] = [&calls](int v) { calls.push_back(v); };
  Sc_Codes::_Run("pontos 12");
  Sc_Codes::_Run("Pontos");      // no number: starts at 0
  Sc_Codes::_Run("pontos x");    // "PONTOS X" is not a command
  Sc_Codes::_Run("pontos 1 2");  // three pieces decode to nothing
  EXPECT_EQ(calls, (std::vector<int>{12, 0}));
  EXPECT_TRUE(engine::Log::Entries().empty());
}

}  // namespace
}  // namespace Storybook
