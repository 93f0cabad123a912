// Content files that would hurt the app if read naively: a nesting deep
// enough to overflow the stack and numbers beyond the range of a double are
// refused with a message naming the file, and the app carries on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/bounded_json.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/object_template.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/support/content_fixture.h"

namespace {

using engine::Log;

// An object entry with children `depth` levels deep.
std::string NestedEntry(int depth) {
  std::string entry;
  for (int i = 0; i < depth; ++i) entry += R"({"name": "n", "children": [)";
  entry += R"({"name": "leaf"})";
  for (int i = 0; i < depth; ++i) entry += "]}";
  return entry;
}

class HostileContentTest : public testsupport::ContentTest {};

TEST_F(HostileContentTest, ScenesThatWouldHurtAreRefusedNamingTheFile) {
  const struct {
    const char* what;
    std::string scene;
    const char* message;
  } cases[] = {
      {"100,000 nested children", R"({"objects": [)" + NestedEntry(100000) + "]}",
       "nesting deeper than 256 levels"},
      {"a number beyond a double", R"({"objects": [{"name": "A", "rotation": 1e999}]})",
       "number overflow"},
      {"a digit string beyond a double",
       R"({"objects": [{"name": "A", "rotation": 1)" + std::string(400, '0') + "}]}",
       "number overflow"},
  };
  WriteContent("scenes/build.json", R"({"scenes": ["Bad"]})");
  WriteContent("templates/Deep.json", NestedEntry(200));
  MountContent();
  engine::ContentSceneSource scenes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    WriteContent("scenes/Bad.json", c.scene);
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    EXPECT_FALSE(scenes.Build("Bad", roots));
    EXPECT_TRUE(roots.empty());
    EXPECT_TRUE(Log::Contains("scenes/Bad.json"));
    EXPECT_TRUE(Log::Contains(c.message));
  }
  Log::Clear();
  EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>("templates/Deep"), nullptr);
  EXPECT_TRUE(Log::Contains("templates/Deep.json"));
  EXPECT_TRUE(Log::Contains("nesting deeper than"));
}

// Brackets inside strings are text, not nesting; the position is where the
// limit is passed.
TEST_F(HostileContentTest, NestingIsCountedOutsideStringsOnly) {
  EXPECT_EQ(engine::JsonNestingProblem(R"(["[[[[", "\"[[[["])", 2), std::nullopt);
  EXPECT_EQ(engine::JsonNestingProblem("[[]]", 2), std::nullopt);
  EXPECT_EQ(engine::JsonNestingProblem("[\n [[]]]", 2),
            "nesting deeper than 2 levels of lists and objects at line 2, column 3");
}

}  // namespace
