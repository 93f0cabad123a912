// Scenes and templates from JSON: template instances with overrides, event
// lists calling operations with a fixed argument, tree copies whose inner
// references point at the copies, records, and malformed content reported
// with the file and the JSON path.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/content/content_scene_source.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Writes JSON into a temporary folder, loads it through the content code, and checks the live
// objects or the logged messages that result. Sample and Level are registered so that a JSON key
// leads to a member, and Sample's operations leave traces that the event tests read. A test writes
// its files first, then calls Load, which requests a scene and applies it at once, and finds the
// results by object path with SampleAt. Templates and records skip the scene and come straight
// from Resources. The mounted folder is shared state, set up before each test and unmounted after
// it.
enum class Mood { Calm = 0, Happy = 1, Sleepy = 2 };

// A component with members of the many kinds content can fill: plain values, an enum, a curve,
// references, lists and events. JSON reaches only those registered in SetUp, so a new member needs
// a line there too, or its key is refused as unknown.
class Sample : public Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string title;
  Vec2 size;
  Color tint;
  Mood mood = Mood::Calm;
  Curve curve;
  Ref<SceneObject> other;
  // Content gives a path to an object, and the reference takes the Sample found on it; "." means
  // the object that holds this component.
  Ref<Sample> partner;
  std::vector<Ref<SceneObject>> list;
  std::vector<int> numbers;
  EventList onPress;
  std::shared_ptr<ObjectTemplate> spawn;

  // The operations run, in order. It is not registered as a field, so content cannot set it.
  std::vector<std::string> calls;
  void Ping() { calls.push_back("ping"); }
  void SetCount(int n) {
    count = n;
    calls.push_back("count" + std::to_string(n));
  }
  // Leaves no entry in calls, so tests check the title itself.
  void SetTitle(std::string t) { title = std::move(t); }
  // In content the argument is an object's path, which arrives here as the object: "Lamp" is noted
  // as "point:Lamp".
  void Point(SceneObject* o) { calls.push_back(o ? "point:" + o->name() : "point:none"); }
};

// A record is loaded by its path without belonging to any object. Its inherited name comes from
// the file, so A_one.json gives "A_one".
class Level : public Record {
 public:
  int goal = 0;
  std::string label;
};

class SceneLoadingTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Registry& reg = Registry::Instance();
    reg.Enum<Mood>("Mood",
                   {{"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Sleepy", Mood::Sleepy}});
    // The text is the key used in JSON and the pointer is the member it fills. Operations are
    // listed in the same way, by the name that an event's "call" uses.
    reg.Component<Sample>("Sample")
        .Field("flag", &Sample::flag)
        .Field("count", &Sample::count)
        .Field("speed", &Sample::speed)
        .Field("title", &Sample::title)
        .Field("size", &Sample::size)
        .Field("tint", &Sample::tint)
        .Field("mood", &Sample::mood)
        .Field("curve", &Sample::curve)
        .Field("other", &Sample::other)
        .Field("partner", &Sample::partner)
        .Field("list", &Sample::list)
        .Field("numbers", &Sample::numbers)
        .Field("onPress", &Sample::onPress)
        .Field("spawn", &Sample::spawn)
        .Operation("Ping", &Sample::Ping)
        .Operation("SetCount", &Sample::SetCount)
        .Operation("SetTitle", &Sample::SetTitle)
        .Operation("Point", &Sample::Point);
    // Both ends of the range are allowed. The range limits what content can put in goal, not what
    // code may assign.
    reg.Record<Level>("Level")
        .Field("goal", &Level::goal, FieldRange<int>{0, 10})
        .Field("label", &Level::label);
    root_ = testsupport::MakeTempFolder("storybook-content");
    Resources::Mount(std::make_shared<DiskFileSystem>(root_));
  }
  void TearDown() override {
    // Unmounted before the folder is deleted, so that nothing reads from it afterwards.
    Resources::Mount(nullptr);
    std::filesystem::remove_all(root_);
    RuntimeTest::TearDown();
  }
  // Replaces a file that is already there, which the tests that loop over cases rely on. The
  // stream is a temporary, so the text is written out and the file closed before the function
  // returns.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  // Makes a new scene source for each call. The result is false if either step refuses, and
  // nothing is applied when the request itself fails.
  bool Load(const std::string& scene) {
    rt().SetSceneSource(std::make_unique<ContentSceneSource>());
    return rt().LoadScene(scene) && rt().ApplyPendingLoad();
  }
  // Null both when the path finds no object and when that object has no Sample.
  Sample* SampleAt(const std::string& path) {
    SceneObject* o = rt().activeScene().Find(path);
    return o ? o->GetComponent<Sample>() : nullptr;
  }
  std::filesystem::path root_;
};

// Holds both kinds of inner reference: "Text" names a child and "." the object itself. The child's
// count of 1 is the value that an override replaces in one instance and must leave alone in the
// other.
constexpr const char* kPageTemplate = R"({
  "name": "Page",
  "components": [{"type": "Sample", "title": "blank", "other": "Text", "partner": "."}],
  "children": [{"name": "Text", "components": [{"type": "Sample", "count": 1}]}]
})";

TEST_F(SceneLoadingTest, TemplateInstancesTakeOverridesAndResolveInnerReferences) {
  Write("templates/Page.json", kPageTemplate);
  Write("scenes/build.json", R"({"scenes": ["Book"]})");
  Write("scenes/Book.json", R"({"objects": [
    {"name": "Canvas", "children": [
      {"template": "templates/Page", "name": "Page 1",
       "overrides": [{"path": ".", "component": "Sample", "title": "Era uma vez"},
                     {"path": "Text", "component": "Sample", "count": 7}]},
      {"template": "templates/Page", "name": "Page 2", "active": false,
       "transform": {"position": [3, 4], "rotation": 90, "scale": 2}}
    ]},
    {"name": "Reader", "components": [{"type": "Sample", "other": "Canvas/Page 2/Text",
      "mood": "Sleepy", "tint": "#FF000080", "size": [2, 3], "numbers": [1, 2, 3],
      "curve": "linear", "list": ["Canvas", "Reader"]}]}
  ]})");
  ASSERT_TRUE(Load("Book"));
  Sample* page1 = SampleAt("Canvas/Page 1");
  ASSERT_NE(page1, nullptr);
  EXPECT_EQ(page1->title, "Era uma vez");
  // Both pages have a child called Text, so the path has to be resolved inside its own instance.
  EXPECT_EQ(page1->other.Get(), rt().activeScene().Find("Canvas/Page 1/Text"));
  EXPECT_EQ(page1->partner.Get(), page1);
  EXPECT_EQ(SampleAt("Canvas/Page 1/Text")->count, 7);
  EXPECT_EQ(SampleAt("Canvas/Page 2/Text")->count, 1) << "overrides stay on their instance";
  EXPECT_EQ(SampleAt("Canvas/Page 2")->title, "blank");
  SceneObject* page2 = rt().activeScene().Find("Canvas/Page 2");
  EXPECT_FALSE(page2->activeSelf());
  // Two numbers leave z at 0, while the single scale of 2 applies to x and y and leaves z at 1.
  EXPECT_EQ(page2->transform().localPosition(), Vec3(3, 4, 0));
  EXPECT_EQ(page2->transform().localScale(), Vec3(2, 2, 1));
  Sample* reader = SampleAt("Reader");
  // This path starts from the scene's root, unlike the template's own. It finds its object even
  // though Page 2 is inactive.
  EXPECT_EQ(reader->other.Get(), rt().activeScene().Find("Canvas/Page 2/Text"));
  EXPECT_EQ(reader->mood, Mood::Sleepy);
  // The last pair of digits is alpha: hex 80 is 128, so about 0.502 of full.
  EXPECT_NEAR(reader->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(reader->size, Vec2(2, 3));
  EXPECT_EQ(reader->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_NEAR(reader->curve.Evaluate(0.5f), 0.5f, 1e-6);
  ASSERT_EQ(reader->list.size(), 2u);
  // An object may name itself in its own list.
  EXPECT_EQ(reader->list[1].Get(), &reader->object());
}

TEST_F(SceneLoadingTest, EventListsCallOperationsWithTheirFixedArgument) {
  Write("scenes/build.json", R"({"scenes": ["Wired"]})");
  Write("scenes/Wired.json", R"({"objects": [
    {"name": "Target", "components": [{"type": "Sample"}]},
    {"name": "Lamp"},
    {"name": "Button", "components": [{"type": "Sample", "onPress": [
      {"target": "Target", "component": "Sample", "call": "SetCount", "arg": 12},
      {"target": "Target", "component": "Sample", "call": "Ping"},
      {"target": "Target", "component": "Sample", "call": "SetTitle", "arg": "Olá"},
      {"target": "Target", "component": "Sample", "call": "Point", "arg": "Lamp"},
      {"target": "Lamp", "call": "SetActive", "arg": false}
    ]}]}
  ]})");
  ASSERT_TRUE(Load("Wired"));
  Sample* target = SampleAt("Target");
  int listened = 0;
  // Added in code after loading, beside the calls that came from the file.
  SampleAt("Button")->onPress.AddListener([&] { ++listened; });
  SampleAt("Button")->onPress.Invoke();
  // The calls run in the order the file lists them. Five are wired but only three show here, since
  // SetTitle writes no entry and SetActive goes to another object.
  EXPECT_EQ(target->calls, (std::vector<std::string>{"count12", "ping", "point:Lamp"}));
  EXPECT_EQ(target->title, "Olá");
  // An entry without a component calls an operation of the object itself.
  EXPECT_FALSE(rt().activeScene().Find("Lamp")->activeSelf());
  EXPECT_EQ(listened, 1) << "code listeners run after the wired calls";
  // Removes the object at once rather than at the end of the frame, so target must not be used
  // after this line.
  rt().DestroyNow(target->object());
  SampleAt("Button")->onPress.Invoke();  // a destroyed target is skipped
  // The listener still ran, so calls to a missing target do not stop the rest of the list.
  EXPECT_EQ(listened, 2);
}

TEST_F(SceneLoadingTest, CopiesPointInsideAtTheCopiesAndOutsideAtTheOriginals) {
  Write("templates/Page.json", kPageTemplate);
  SceneObject& outside = rt().CreateObject("Outside");
  auto tmpl = Resources::Load<ObjectTemplate>("templates/Page");
  ASSERT_TRUE(tmpl);
  SceneObject* original = Instantiate(*tmpl);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->name(), "Page(Clone)");
  Sample* s = original->GetComponent<Sample>();
  // One reference leads out of the tree and one into it, so that the copy has to treat them
  // differently.
  s->list = {Ref<SceneObject>(&outside), Ref<SceneObject>(original->child(0))};
  // The code form of a wired call: object, component, component type, operation, and an empty
  // argument.
  s->onPress.AddPersistentCall({Ref<SceneObject>(original->child(0)),
                                Ref<Component>(original->child(0)->GetComponent<Sample>()),
                                "Sample",
                                "Ping",
                                {}});
  // Copies a live tree rather than a template, so the values set above in code must come along
  // too.
  SceneObject* copy = Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  // Each copy adds its own suffix to the name it was copied from.
  EXPECT_EQ(copy->name(), "Page(Clone)(Clone)");
  Sample* c = copy->GetComponent<Sample>();
  // References into the tree move to the matching object of the copy, while the one to Outside
  // below keeps its target.
  EXPECT_EQ(c->other.Get(), copy->child(0));
  EXPECT_EQ(c->partner.Get(), c);
  EXPECT_EQ(c->list[0].Get(), &outside);
  EXPECT_EQ(c->list[1].Get(), copy->child(0));
  EXPECT_EQ(c->title, "blank");
  c->onPress.Invoke();
  // The wired call was moved to the copy as well: Ping reached the copied child and left the
  // original's list empty.
  EXPECT_EQ(copy->child(0)->GetComponent<Sample>()->calls, (std::vector<std::string>{"ping"}));
  EXPECT_TRUE(original->child(0)->GetComponent<Sample>()->calls.empty());
}

TEST_F(SceneLoadingTest, RecordsLoadByPathAndFolderInNameOrder) {
  // Written in reverse order, so the order checked below has to come from the names.
  Write("Levels/B_two.json", R"({"type": "Level", "goal": 2, "label": "dois"})");
  Write("Levels/A_one.json", R"({"type": "Level", "goal": 1})");
  // Lies in the same folder, where loading Levels passes over it, yet it can be loaded as text
  // below.
  Write("Levels/notes.txt", "not a record");
  auto all = Resources::LoadAll<Level>("Levels");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "A_one");
  EXPECT_EQ(all[1]->label, "dois");
  // Compares the pointers, not the contents: both loads must give the same object.
  EXPECT_EQ(Resources::Load<Level>("Levels/B_two"), all[1]) << "loaded once and shared";
  EXPECT_EQ(Resources::Load<Level>("Levels/Missing"), nullptr);
  EXPECT_TRUE(Log::Contains("Resource not found: 'Levels/Missing'"));
  auto text = Resources::Load<TextAsset>("Levels/notes");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "not a record");
}

// A number within its type but outside its field's declared range is clamped
// into it with a message; one beyond its type is refused, never wrapped.
TEST_F(SceneLoadingTest, ANumberBeyondItsDeclaredRangeIsClampedAndBeyondItsTypeRefused) {
  // An empty read means that no record may load. The lowest int, -2147483648, still fits its type
  // and is clamped to 0, while 2147483648 is one too many and is refused. The last case is the
  // highest unsigned 64-bit value, which would become -1 if it were wrapped into an int.
  const struct {
    const char* goal;
    std::optional<int> read;
    const char* message;
  } cases[] = {
      {"99999", 10,
       "Levels/L.json: at /goal: expected a value from 0 to 10, got 99999; 10 is used"},
      {"-2147483648", 0, "at /goal: expected a value from 0 to 10, got -2147483648; 0 is used"},
      {"2147483648", std::nullopt,
       "at /goal: expected a whole number from -2147483648 to 2147483647, got 2147483648"},
      {"99999999999", std::nullopt, "got 99999999999"},
      {"18446744073709551615", std::nullopt, "got 18446744073709551615"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.goal);
    // Every case uses the same path, so without this the record of an earlier case would be handed
    // back.
    Resources::ClearCache();
    Log::Clear();
    Write("Levels/L.json", std::string(R"({"type": "Level", "goal": )") + c.goal + "}");
    std::shared_ptr<Level> level = Resources::Load<Level>("Levels/L");
    // A record has to load exactly when a value is expected.
    ASSERT_EQ(level != nullptr, c.read.has_value());
    if (level) {
      EXPECT_EQ(level->goal, *c.read);
    }
    EXPECT_TRUE(Log::Contains(c.message));
  }
}

TEST_F(SceneLoadingTest, MalformedContentIsReportedWithFileAndPathAndNothingLoads) {
  // Each expected text is only a part of the message, so some leave out the file name. Positions
  // in the path count from 0: numbers/1 is the second number. The value 1e39 fits a double but
  // lies beyond a float's limit of about 3.4e38.
  struct Case {
    const char* scene;
    const char* expected;
  } cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "scenes/Bad.json: at /objects/0/components/0/type: expected a registered component type, "
       "got 'Nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "cout": 1}]}]})",
       "at /objects/0/components/0/cout: expected a field of Sample, got 'cout'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "count": "three"}]}]})",
       "at /objects/0/components/0/count: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "numbers": [1, 99999999999]}]}]})",
       "at /objects/0/components/0/numbers/1: expected a whole number from -2147483648 to "
       "2147483647, got 99999999999"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "speed": 1e39}]}]})",
       "at /objects/0/components/0/speed: expected a number within float range"},
      {R"({"objects": [{"name": "A", "transform": {"position": [1e39, 0]}}]})",
       "at /objects/0/transform/position: expected [x, y] or [x, y, z]"},
      {R"({"objects": [{"name": "A", "transform": {"rotation": -1e39}}]})",
       "at /objects/0/transform/rotation: expected a number within float range"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "other": "Ghost"}]}]})",
       "at /objects/0/components/0/other: expected a path to an existing object, got 'Ghost'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "mood": "Angry"}]}]})",
       "expected a value of Mood, got 'Angry'"},
      {R"({"objects": [{"template": "templates/Missing"}]})",
       "at /objects/0/template: expected an existing template, got 'templates/Missing'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "onPress": [
          {"target": "A", "component": "Sample", "call": "Fly"}]}]}]})",
       "expected an operation of Sample, got 'Fly'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Sample", "onPress": [
          {"target": "A", "component": "Sample", "call": "SetCount", "arg": "x"}]}]}]})",
       "onPress/0/arg: expected a whole number as the argument"},
      {R"({"objects": {"name": "A"}})",
       "scenes/Bad.json: at /: expected {\"objects\": [object entries]}"},
      {R"({"objects": [)", "scenes/Bad.json: at /: expected valid JSON"},
  };
  // Its child is an instance of the same template, so expanding it would never come to an end by
  // itself.
  Write("templates/Self.json", R"({"name": "Self", "children": [{"template": "templates/Self"}]})");
  Write("scenes/build.json", R"({"scenes": ["Good", "Bad", "Loop"]})");
  Write("scenes/Good.json", R"({"objects": [{"name": "Still here"}]})");
  Write("scenes/Loop.json", R"({"objects": [{"template": "templates/Self"}]})");
  // A good scene has to be in place first, so that there is something for the failed loads to
  // leave untouched.
  ASSERT_TRUE(Load("Good"));
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy the check below.
    Log::Clear();
    Write("scenes/Bad.json", c.scene);
    EXPECT_FALSE(Load("Bad")) << c.scene;
    EXPECT_TRUE(Log::Contains(c.expected)) << "missing: " << c.expected;
    EXPECT_EQ(rt().activeScene().name(), "Good") << "the current scene stays";
  }
  Log::Clear();
  EXPECT_FALSE(Load("Loop"));
  EXPECT_TRUE(Log::Contains("a template that contains itself?"));
  // The objects of the current scene survived too, not just its name.
  EXPECT_NE(rt().FindObject("Still here"), nullptr);
}

}  // namespace
