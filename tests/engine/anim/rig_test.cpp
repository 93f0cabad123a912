// Reading rigs: a sound rig resolves its names to indices and its pictures to
// sprites with the attachment's pivot; malformed rigs are refused with the
// file and JSON path of the fault; key curves ease as named.
#include <gtest/gtest.h>

#include "engine/anim/rig.h"
#include "engine/content/load_context.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "tests/engine/anim/rig_fixture.h"

using namespace engine;

namespace {

// Checks how rig JSON becomes a Rig and how its keys are eased and sampled. The RigTest cases
// start from content the fixture has already written and mounted, then either load through
// Resources::Load or hand raw text to Rig::Parse with a LoadContext naming the file. A fault in
// the rig's structure gives null and a logged path, whereas a missing picture costs only its own
// sprite. KeyCurve and SampleKeys are tested on plain values, without content. The log is shared,
// so it is cleared before each load whose messages are checked.
class RigTest : public testsupport::RigContentTest {};

TEST_F(RigTest, LoadsBonesSlotsAttachmentsAndAnimations) {
  std::shared_ptr<Rig> rig = Resources::Load<Rig>("rigs/test");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->name, "test");
  ASSERT_EQ(rig->bones.size(), 3u);
  // Names become positions in the rig's lists: "arm" is bone 2 and its parent "body" is bone 1.
  // Reordering bones, slots or attachments in the fixture changes the numbers expected here.
  EXPECT_EQ(rig->bones[2].parent, 1);
  EXPECT_FLOAT_EQ(rig->bones[2].rotation, 90);
  ASSERT_EQ(rig->slots.size(), 2u);
  const RigSlot& hand = rig->slots[1];
  EXPECT_EQ(hand.bone, 2);
  EXPECT_EQ(hand.attachment, 0);
  ASSERT_EQ(hand.attachments.size(), 2u);
  ASSERT_NE(hand.attachments[1].sprite, nullptr);
  // Width 10 belongs to the dot; the box is 40 wide, so the size tells which picture was resolved.
  EXPECT_EQ(hand.attachments[1].sprite->size().x, 10);
  // The torso hangs from its bottom edge; both attachments of "pictures/box" share one picture.
  const RigAttachment& torso = rig->slots[0].attachments[0];
  EXPECT_EQ(torso.sprite->pivot().y, 0);
  EXPECT_EQ(torso.sprite->picture(), hand.attachments[0].sprite->picture());

  const RigAnimation* wave = rig->FindAnimation("wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->duration, 2);  // the last key, without a "duration"
  const RigAnimation* toss = rig->FindAnimation("throw");
  ASSERT_NE(toss, nullptr);
  // Only a slot the animation keys gets an entry: the rig has two slots, "throw" touches one.
  ASSERT_EQ(toss->slots.size(), 1u);
  EXPECT_FLOAT_EQ(toss->slots[0].attachment[0].v[0], 1);  // "hand" by index
  ASSERT_EQ(toss->events.size(), 1u);
  EXPECT_EQ(toss->events[0].name, "release");
  EXPECT_EQ(rig->FindAnimation("dance"), nullptr);
}

TEST_F(RigTest, MalformedRigsAreRefusedWithThePathOfTheFault) {
  struct Case {
    const char* json;
    const char* where;
  };
  // Both fragments are sound and lack the outer braces. Joined further down with an animation,
  // they leave the unknown attachment name as the only fault.
  const std::string bone0 = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])";
  const std::string slot0 =
      R"("slots": [{"name": "hand", "bone": "arm", "attachments": [{"name": "a", "picture": "pictures/dot"}]}])";
  // A parent must be listed earlier, which rules out cycles, and a second bone without a parent is
  // refused. 1e39 is valid JSON but beyond the largest float, about 3.4e38, so it is an error
  // instead of becoming infinity. The unknown key "bone" is an error too, not something to skip
  // over.
  const Case cases[] = {
      {"[1, 2]", "at /: expected a JSON object"},
      {R"({"bones": []})", "at /bones: expected a list of bones"},
      {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})",
       "at /bones/1/parent: expected the name of a bone listed before"},
      {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
       "at /bones/1/name: expected a bone name not used before"},
      {R"({"bones": [{"name": "root"}, {"name": "arm"}]})", "at /bones/1: expected a \"parent\""},
      {R"({"bones": [{"name": "root", "x": "left"}]})", "at /bones/0/x: expected a number"},
      {R"({"bones": [{"name": "root", "x": 1e39}]})",
       "at /bones/0/x: expected a number within float range"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "arm"}]})",
       "at /slots/0/bone: expected the name of one of the rig's bones"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachments": [{"name": "a"}]}]})",
       "at /slots/0/attachments/0/picture: expected a picture path"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"leg": {}}}}})",
       "at /animations/a/bones/leg: expected the name of one of the rig's bones"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"spin": []}}}}})",
       "at /animations/a/bones/root/spin: expected \"rotate\", \"translate\" or \"scale\""},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": -1}]}}}}})",
       "at /animations/a/bones/root/rotate/0/time: expected a time in seconds"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "curve": [2, 0, 0.5, 1]}]}}}}})",
       "at /animations/a/bones/root/rotate/0/curve: expected the curve's x1 and x2 between 0 and "
       "1"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
       "at /animations/a/bones/root/rotate/0/curve: expected \"linear\", \"stepped\" or a cubic "
       "curve"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"duration": 0}}})",
       "at /animations/a/duration: expected a duration in seconds, more than 0"},
      {R"({"bones": [{"name": "root"}], "bone": []})", "at /bone: expected \"pixelsPerUnit\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Without this, a message left by an earlier case could satisfy the check for this one.
    Log::Clear();
    // The expected message starts with this full file name, while Parse gets the resource path
    // without its extension.
    LoadContext context("rigs/bad.rig.json");
    EXPECT_EQ(Rig::Parse(c.json, "rigs/bad", context), nullptr);
    EXPECT_TRUE(Log::Contains(std::string("rigs/bad.rig.json: ") + c.where))
        << Log::Entries().size();
  }
  // An attachment key must name one of its slot's pictures.
  std::string json =
      "{" + bone0 + ", " + slot0 +
      R"(, "animations": {"a": {"slots": {"hand": {"attachment": [{"time": 0, "name": "b"}]}}}}})";
  Log::Clear();
  LoadContext context("rigs/bad.rig.json");
  EXPECT_EQ(Rig::Parse(json, "rigs/bad", context), nullptr);
  EXPECT_TRUE(Log::Contains(
      "at /animations/a/slots/hand/attachment/0/name: expected one of the attachments of slot "
      "'hand', got 'b'"));
  // Through the resource loader: logged, and nothing comes back.
  WriteContent("rigs/broken.rig.json", "{\"bones\": 3}");
  Log::Clear();
  EXPECT_EQ(Resources::Load<Rig>("rigs/broken"), nullptr);
  EXPECT_TRUE(Log::Contains("rigs/broken.rig.json: at /bones: expected a list of bones"));
}

// A missing picture is not a fault of the rig: the load succeeds and the attachment stays in its
// slot with a null sprite, so code that draws attachments has to allow for null.
TEST_F(RigTest, AMissingPictureIsLoggedAndItsAttachmentDrawsNothing) {
  WriteContent("rigs/gap.rig.json", R"({"bones": [{"name": "root"}], "slots": [
    {"name": "s", "bone": "root", "attachments": [{"name": "a", "picture": "pictures/none"}]}]})");
  Log::Clear();
  std::shared_ptr<Rig> rig = Resources::Load<Rig>("rigs/gap");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->slots[0].attachments[0].sprite, nullptr);
  EXPECT_TRUE(Log::Contains("pictures/none"));
}

TEST(KeyCurveTest, EasesAsNamed) {
  struct Case {
    KeyCurve curve;
    float t, expected;
  };
  const KeyCurve linear;
  const KeyCurve stepped{KeyCurve::Kind::Stepped};
  const KeyCurve easeInOut{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1};
  const KeyCurve straight{KeyCurve::Kind::Bezier, 0.25f, 0.25f, 0.75f, 0.75f};
  // The input is the curve's x, not its parameter. For easeInOut, x = 0.25 is reached at parameter
  // 0.225, where y is 0.129; using 0.25 as the parameter would give 0.156 and fail. The straight
  // curve has its control points on the diagonal, so output equals input. Stepped stays at 0 until
  // t reaches 1, and linear clamps an input of 2 to 1.
  const Case cases[] = {
      {linear, 0.25f, 0.25f},     {stepped, 0.99f, 0},     {stepped, 1, 1},
      {easeInOut, 0, 0},          {easeInOut, 0.5f, 0.5f}, {easeInOut, 1, 1},
      {easeInOut, 0.25f, 0.129f}, {straight, 0.3f, 0.3f},  {linear, 2, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 2e-3) << c.t;
}

TEST(SampleKeysTest, HoldsOutsideTheKeysAndEasesBetweenThem) {
  std::vector<RigKey> keys(2);
  keys[0] = {1, {10, 0, 0, 0}, {}};
  keys[1] = {3, {30, 0, 0, 0}, {}};
  float v[4];
  ASSERT_TRUE(SampleKeys(keys, 0, v));
  EXPECT_FLOAT_EQ(v[0], 10);
  // Time 2 lies halfway between the keys at 1 and 3, so the value is 10 + 0.5 * (30 - 10) = 20.
  // Times 0 and 9 fall outside and take the nearest key's value.
  SampleKeys(keys, 2, v);
  EXPECT_FLOAT_EQ(v[0], 20);
  SampleKeys(keys, 9, v);
  EXPECT_FLOAT_EQ(v[0], 30);
  // With no keys there is nothing to hold, so the false result is how a caller learns that no
  // value was sampled.
  EXPECT_FALSE(SampleKeys({}, 0, v));
}

}  // namespace
