#pragma once
// A small rig for the skeletal tests: a root, a body and an arm with a hand
// that shows a ball or not, two little pictures, and animations that turn the
// arm, swap the hand's picture, fire an event and tint the pictures.
#include <string>

#include "tests/support/content_fixture.h"

namespace testsupport {

inline constexpr const char* kTestRig = R"({
  "pixelsPerUnit": 100,
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 100},
    {"name": "arm", "parent": "body", "x": 50, "rotation": 90}],
  "slots": [
    {"name": "torso", "bone": "body",
     "attachments": [{"name": "torso", "picture": "pictures/box", "pivot": [0.5, 0]}]},
    {"name": "hand", "bone": "arm", "attachment": "hand_ball",
     "attachments": [{"name": "hand_ball", "picture": "pictures/box", "x": 100},
                     {"name": "hand", "picture": "pictures/dot", "x": 100}]}],
  "animations": {
    "idle": {"duration": 1,
             "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0},
                                              {"time": 0.5, "x": 0, "y": 10},
                                              {"time": 1, "x": 0, "y": 0}]}}},
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]}}},
    "throw": {"duration": 1,
              "bones": {"arm": {"rotate": [{"time": 0, "value": 0, "curve": "stepped"},
                                           {"time": 0.5, "value": -90}]}},
              "slots": {"hand": {"attachment": [{"time": 0.5, "name": "hand"}]}},
              "events": [{"time": 0.5, "name": "release"}]},
    "fade": {"slots": {"torso": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#FF000080"}]},
                       "hand": {"color": [{"time": 0, "color": "#00FF00"}],
                                "alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}}})";

/// Content with the test rig at "rigs/test" and its two pictures.
class RigContentTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    WriteContent("pictures/box.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                 R"(<rect width="40" height="20" fill="#ef5b8f"/></svg>)");
    WriteContent("pictures/dot.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                 R"(<circle cx="5" cy="5" r="5" fill="#3b2417"/></svg>)");
    WriteContent("rigs/test.rig.json", kTestRig);
    MountContent();
  }
};

}  // namespace testsupport
