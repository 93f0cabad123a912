/*
 * Checks keyframe curves in two parts: the values they give at chosen times, and their reading
 * from and writing to JSON. Values are compared with hand-worked cubic Hermite results, where each
 * segment uses the left key's out tangent and the right key's in tangent, scaled by the segment's
 * length. The JSON tests judge an accepted curve by evaluating it beside one built in code, so
 * they lean on the evaluation tests being right. Refused input is judged by its error text.
 */
#include "engine/content/curve.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Allows for float rounding in the hand-worked values. Tests that expect two curves to agree use
// the tighter EXPECT_FLOAT_EQ instead.
constexpr float kTolerance = 1e-5f;

struct Sample {
  float t;
  float expected;
};

// Uses EXPECT, not ASSERT, so one wrong sample does not hide the others; the time in the message
// tells which one failed.
void ExpectSamples(const Curve& curve, const std::vector<Sample>& samples) {
  for (const Sample& s : samples)
    EXPECT_NEAR(curve.Evaluate(s.t), s.expected, kTolerance) << "t=" << s.t;
}

// The samples at -1 and 2 lie outside the keys, where the curve holds its end value instead of
// running on along its slope.
TEST(CurvePresets, LinearAndEaseInOutOverTheUnitRange) {
  ExpectSamples(Curve::Linear(), {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {2, 1}});
  // Zero tangents leave only h01 = 3s^2 - 2s^3: 0.15625 at a quarter.
  ExpectSamples(Curve::EaseInOut(),
                {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}, {2, 1}});
}

TEST(CurvePresets, OffsetRangesScaleToTheirSpan) {
  // Tangents are per unit time, so a span of 2 must not double or halve the slope.
  ExpectSamples(Curve::Linear(2, 10, 4, 20), {{1, 10}, {2.5f, 12.5f}, {3, 15}, {5, 20}});
  // At 2.5, s is 0.5 / 2 = 0.25, so the value is 10 + 10 * 0.15625 = 11.5625. At 3.5, s is 0.75
  // and h01 is 0.84375, which gives 18.4375.
  ExpectSamples(Curve::EaseInOut(2, 10, 4, 20), {{2.5f, 11.5625f}, {3, 15}, {3.5f, 18.4375f}});
}

TEST(CurvePresets, ConstantEmptyAndSingleKey) {
  ExpectSamples(Curve::Constant(3), {{-5, 3}, {0, 3}, {0.5f, 3}, {1, 3}, {9, 3}});
  ExpectSamples(Curve(), {{-1, 0}, {0, 0}, {1, 0}});
  // With one key there is no segment, so its tangents of 5 must have no effect before or after it.
  ExpectSamples(Curve({{2, 7, 5, 5}}), {{-1, 7}, {2, 7}, {3, 7}});
}

// Tangents chosen so that swapping in/out, or forgetting to scale them by the
// segment length, each gives a different answer.
const std::vector<CurveKey> kThreeKeys = {{0, 0, 0, 2}, {2, 4, 3, -1}, {3, 1, 2, 0}};

// Samples at the key times must give the key values exactly from either side, and those between
// them use all four tangents that border a segment. The first key's in tangent and the last key's
// out tangent border none.
TEST(CurveEvaluate, ThreeKeysMatchHandComputedHermite) {
  const Curve curve(kThreeKeys);
  ExpectSamples(curve, {
                           {-1, 0},
                           {0, 0},
                           // s=0.25, dt=2: 0.140625*2*2 + 0.15625*4 - 0.046875*2*3
                           {0.5f, 0.90625f},
                           // s=0.5, dt=2: 0.125*2*2 + 0.5*4 - 0.125*2*3
                           {1, 1.75f},
                           {2, 4},
                           // s=0.5, dt=1: 0.5*4 - 0.125*1 + 0.5*1 - 0.125*2
                           {2.5f, 2.125f},
                           {3, 1},
                           {10, 1},
                       });
}

TEST(CurveEvaluate, KeysAreSortedWhateverOrderTheyArriveIn) {
  const Curve curve({kThreeKeys[2], kThreeKeys[0], kThreeKeys[1]});
  Curve added;
  // Adds the middle key, then the last, then the first, so AddKey has to place a key both behind
  // and in front of those already there.
  for (int i : {1, 2, 0}) added.AddKey(kThreeKeys[static_cast<std::size_t>(i)]);
  for (float t : {-1.0f, 0.5f, 1.0f, 2.5f, 4.0f}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(t), Curve(kThreeKeys).Evaluate(t)) << t;
    EXPECT_FLOAT_EQ(added.Evaluate(t), Curve(kThreeKeys).Evaluate(t)) << t;
  }
}

// Two keys at time 1 make a segment of length zero, which is a jump. Just before it the curve
// heads for 5, hence 2.5 halfway; at time 1 itself the later key wins with 9.
TEST(CurveEvaluate, KeysSharingATimeStepWithoutDividingByZero) {
  const Curve curve({{0, 0, 0, 0}, {1, 5, 0, 0}, {1, 9, 0, 0}, {2, 9, 0, 0}});
  EXPECT_NEAR(curve.Evaluate(0.5f), 2.5f, kTolerance);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 9);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 9);
  // NaN compares false with everything, so tests for "before the first key" and "after the last
  // key" both let it through. The answer must still be a plain number.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
}

struct Accepted {
  const char* name;
  json input;
  Curve expected;
};

// Left-out tangents count as zero: that makes two bare keys equal to EaseInOut, and lets the
// object form skip "in" on its first key and "out" on its last. The array form lists its keys out
// of order on purpose.
TEST(CurveJson, AcceptsPresetsAndBothKeyForms) {
  const std::vector<Accepted> cases = {
      {"name linear", "linear", Curve::Linear()},
      {"name easeInOut", "easeInOut", Curve::EaseInOut()},
      {"name constant0", "constant0", Curve::Constant(0)},
      {"name constant1", "constant1", Curve::Constant(1)},
      {"preset object", {{"preset", "easeInOut"}}, Curve::EaseInOut()},
      {"array keys", json::parse(R"({"keys": [[2, 4, 3, -1], [0, 0, 0, 2], [3, 1, 2, 0]]})"),
       Curve(kThreeKeys)},
      {"object keys", json::parse(R"({"keys": [{"time": 0, "value": 0, "out": 2},
                                {"time": 2, "value": 4, "in": 3, "out": -1},
                                {"time": 3, "value": 1, "in": 2}]})"),
       Curve(kThreeKeys)},
      {"tangents omitted", json::parse(R"({"keys": [[0, 0], {"time": 1, "value": 1}]})"),
       Curve::EaseInOut()},
      {"no keys", json::parse(R"({"keys": []})"), Curve()},
  };
  for (const Accepted& c : cases) {
    std::string error;
    const auto curve = Curve::FromJson(c.input, error);
    ASSERT_TRUE(curve.has_value()) << c.name << ": " << error;
    // The times reach before, inside and beyond both key ranges in use, 0 to 1 and 0 to 3, so a
    // wrong key or tangent shows up as a wrong value.
    for (float t : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 1.5f, 2.5f, 3.0f})
      EXPECT_FLOAT_EQ(curve->Evaluate(t), c.expected.Evaluate(t)) << c.name << " t=" << t;
  }
}

struct Refused {
  const char* input;
  const char* message;
};

// A key array must have two or four numbers; three or five are refused. Preset names are
// case-sensitive, and key numbers in messages count from 0.
TEST(CurveJson, RefusesBadShapesSayingWhatWasExpected) {
  const std::vector<Refused> cases = {
      {"42", R"(expected a curve preset name or {"keys": [...]})"},
      {"[[0, 0, 0, 0]]", R"(expected a curve preset name or {"keys": [...]})"},
      {"{}", R"(expected a curve preset name or {"keys": [...]})"},
      {R"("bouncy")", R"(unknown curve preset "bouncy"; expected linear, easeInOut)"},
      {R"({"preset": "Linear"})", R"(unknown curve preset "Linear")"},
      {R"({"preset": 1})", R"("preset": expected a preset name)"},
      {R"({"preset": "linear", "keys": []})", R"(not both)"},
      {R"({"keys": 5})", R"("keys": expected an array)"},
      {R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0], [2, "x", 0, 0]]})",
       "key 2: expected [time, value, in, out]"},
      {R"({"keys": [[0, 0], [1, 1, 0]]})", "key 1: expected [time, value, in, out]"},
      {R"({"keys": [[0, 0, 0, 0, 0]]})", "key 0: expected [time, value, in, out]"},
      {R"({"keys": [0.5]})", "key 0: expected [time, value, in, out]"},
      {R"({"keys": [[0, 0], {"time": 1}]})", R"(key 1: expected {"time": number, "value")"},
      {R"({"keys": [{"time": 0, "value": 1, "in": "steep"}]})", R"(key 0: expected {"time")"},
  };
  for (const Refused& c : cases) {
    std::string error;
    EXPECT_FALSE(Curve::FromJson(json::parse(c.input), error).has_value()) << c.input;
    // The expected text is only a part of the message, so wording around it may change without
    // breaking the test.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.input << " gave: " << error;
  }
}

// Goes through text, not just a json value, so number formatting is tested too. Values such as
// 0.1f have no exact decimal form of that length, yet must come back bit for bit, hence EXPECT_EQ
// without a tolerance.
TEST(CurveJson, ToJsonReadsBackToTheSameKeys) {
  const Curve original({{0, 0.1f, 0.3f, -2}, {1.5f, 4, 3, -1}, {3, 1, 2, 0}});
  std::string error;
  const auto copy = Curve::FromJson(json::parse(original.ToJson().dump()), error);
  ASSERT_TRUE(copy.has_value()) << error;
  ASSERT_EQ(copy->Keys().size(), original.Keys().size());
  for (std::size_t i = 0; i < original.Keys().size(); ++i) {
    const CurveKey& a = original.Keys()[i];
    const CurveKey& b = copy->Keys()[i];
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.inTangent, b.inTangent);
    EXPECT_EQ(a.outTangent, b.outTangent);
  }
}

}  // namespace
}  // namespace engine
