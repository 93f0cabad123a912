// A script's start fields: a scene name and a seed that fits the generator;
// anything else is refused with a message rather than run from the wrong place.
#include <gtest/gtest.h>

#include "engine/platform/headless/script_start.h"

using engine::ReadScriptStart;
using engine::ScriptStart;
using nlohmann::json;

TEST(ScriptStart, ReadsTheSceneAndSeedAndRefusesMalformedOnes) {
  ScriptStart start;
  EXPECT_FALSE(
      ReadScriptStart(json::parse(R"({"scene": "Demo", "seed": 4294967295, "steps": []})"), start));
  EXPECT_EQ(start.scene, "Demo");
  EXPECT_EQ(start.seed, 4294967295u);
  EXPECT_FALSE(ReadScriptStart(json::parse(R"([{"wait": 1}])"), start));
  EXPECT_FALSE(start.scene || start.seed);

  for (const char* bad : {R"({"scene": 3})", R"({"scene": ""})", R"({"seed": -1})",
                          R"({"seed": 4294967296})", R"({"seed": 1.5})", R"({"seed": "7"})"}) {
    SCOPED_TRACE(bad);
    std::optional<std::string> problem = ReadScriptStart(json::parse(bad), start);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(json::parse(bad).begin().key()), std::string::npos) << *problem;
  }
}
