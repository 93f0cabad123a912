// The widgets as content sets them up: every designer-set field by its
// registered name, value events whose wired calls receive the event's value
// (or keep a fixed argument), and malformed widget fields reported.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content_scene_source.h"
#include "engine/content/file_system.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Keeps each wired call as a text, "name" or "name:value", in the order of arrival. Comparing the
// whole list therefore checks the order, the values and that no further call was made.
class Probe : public Component {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("ping"); }
  // The cast cuts the fraction, so 42.4 is kept as "take:42"; std::to_string on the float itself
  // would add six decimals.
  void Take(float v) { calls.push_back("take:" + std::to_string(static_cast<int>(v))); }
  void Pick(int v) { calls.push_back("pick:" + std::to_string(v)); }
  void Note(std::string t) { calls.push_back("note:" + t); }
};

class WidgetContentTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // These names are what the scene texts use in "type", "component" and "call"; a call can only
    // be wired to an operation registered here.
    Registry::Instance()
        .Component<Probe>("Probe")
        .Operation("Ping", &Probe::Ping)
        .Operation("Take", &Probe::Take)
        .Operation("Pick", &Probe::Pick)
        .Operation("Note", &Probe::Note);
    root_ = testsupport::MakeTempFolder("storybook-ui-content");
    Resources::Mount(std::make_shared<DiskFileSystem>(root_));
    // Lists the one scene that Load asks for; each test writes its own scenes/Settings.json before
    // loading.
    Write("scenes/build.json", R"({"scenes": ["Settings"]})");
  }
  void TearDown() override {
    // The file system is unmounted before the folder it reads from is deleted.
    Resources::Mount(nullptr);
    std::filesystem::remove_all(root_);
    UiTest::TearDown();
  }
  // Makes the parent folders first, since an ofstream does not create them. The stream is a
  // temporary, so the file is closed and complete when the statement ends and can be loaded at
  // once.
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  // Asks for the scene and applies the load in the same call, without waiting for a frame. False
  // when either step fails, which the malformed content test counts on.
  bool Load() {
    rt().SetSceneSource(std::make_unique<ContentSceneSource>());
    return rt().LoadScene("Settings") && rt().ApplyPendingLoad();
  }
  // Null when the path finds no object or the object has no T. Most tests use the result directly,
  // so the path must be one the scene text contains.
  template <class T>
  T* At(const std::string& path) {
    SceneObject* o = rt().activeScene().Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::filesystem::path root_;
};

TEST_F(WidgetContentTest, WidgetsTakeTheirFieldsAndWiredCallsFromContent) {
  // The slider's value 250 lies above its maxValue on purpose. Its three calls cover the ways to
  // wire an argument: none given (the event's value is passed), a fixed 7, and an operation that
  // takes nothing. The dropdown gives one option as a plain text and one as an object.
  Write("scenes/Settings.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "Probe"}]},
    {"name": "Canvas", "rect": {"size": [1280, 720]}, "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "rect": {"size": [200, 80]}, "components": [
        {"type": "Image", "color": "#FF8080"},
        {"type": "Button", "interactable": true, "targetGraphic": "Canvas/Play",
         "colors": {"pressedColor": "#808080", "colorMultiplier": 1},
         "onClick": [{"target": "Probe", "component": "Probe", "call": "Ping"}]}]},
      {"name": "Music", "rect": {"size": [400, 40]}, "components": [
        {"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": true, "value": 250,
         "direction": "BottomToTop",
         "onValueChanged": [
           {"target": "Probe", "component": "Probe", "call": "Take"},
           {"target": "Probe", "component": "Probe", "call": "Take", "arg": 7},
           {"target": "Probe", "component": "Probe", "call": "Ping"}]}]},
      {"name": "Language", "rect": {"size": [300, 60]}, "components": [
        {"type": "Dropdown", "options": ["Portugues", {"text": "English"}], "value": 1,
         "captionText": "Canvas/Language/Label",
         "onValueChanged": [{"target": "Probe", "component": "Probe", "call": "Pick", "dynamic": true}]}],
       "children": [{"name": "Label", "rect": {"size": [280, 50]}, "components": [{"type": "TextLabel"}]}]},
      {"name": "Console", "rect": {"size": [600, 60]}, "components": [
        {"type": "InputField", "text": "hello", "characterLimit": 8,
         "onSubmit": [{"target": "Probe", "component": "Probe", "call": "Note"}]}]},
      {"name": "Grid", "rect": {"size": [600, 400]}, "components": [
        {"type": "LayoutGroup", "padding": {"left": 4, "top": 2}}]}
    ]}
  ]})");
  ASSERT_TRUE(Load());
  Probe* probe = At<Probe>("Probe");

  At<Button>("Canvas/Play")->Press();
  // The list holds nothing but the press, so loading the slider with 250 and the dropdown with 1
  // called no listener either.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"ping"}));
  // Hex 80 is 128, so the red part is 128 / 255, about 0.5.
  EXPECT_FLOAT_EQ(At<Button>("Canvas/Play")->colors.pressedColor.r, 128 / 255.0f);

  Slider* slider = At<Slider>("Canvas/Music");
  EXPECT_FLOAT_EQ(slider->value(), 100) << "the content's value is clamped quietly";
  EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
  probe->calls.clear();
  slider->SetValue(42.4f);
  // The calls run in the order the content lists them; the second keeps its 7 whatever the
  // slider's value is.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"take:42", "take:7", "ping"}));

  Dropdown* dropdown = At<Dropdown>("Canvas/Language");
  ASSERT_EQ(dropdown->options().size(), 2u);
  EXPECT_EQ(dropdown->options()[1].text, "English");
  EXPECT_EQ(dropdown->value(), 1);
  // The options and value are read straight after the load, the caption only once a frame has run.
  Frames(1);
  EXPECT_EQ(At<TextLabel>("Canvas/Language/Label")->text(), "English");
  probe->calls.clear();
  dropdown->SetValue(0);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"pick:0"}));

  InputField* field = At<InputField>("Canvas/Console");
  EXPECT_EQ(field->text(), "hello");
  EXPECT_EQ(field->characterLimit, 8);
  probe->calls.clear();
  // Raised by hand, so only the wiring is tested: the listener gets "abc", the event's value, and
  // not the field's own "hello".
  field->onSubmit.Invoke("abc");
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"note:abc"}));

  // The order is left, right, top, bottom; the sides the content leaves out, right and bottom, are
  // 0.
  EXPECT_EQ(At<LayoutGroup>("Canvas/Grid")->padding, (Padding{4, 0, 2, 0}));
}

TEST_F(WidgetContentTest, MalformedWidgetFieldsAreReportedWithTheirPath) {
  // Three mistakes in one scene: a misspelt colour name, two numbers where four are expected, and
  // a text operation wired to the slider's number. All must be reported by a single load, so
  // reading cannot stop at the first.
  Write("scenes/Settings.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "Probe"}]},
    {"name": "Bad", "components": [
      {"type": "Button", "colors": {"pressedColour": "#808080"}},
      {"type": "LayoutGroup", "padding": [1, 2]},
      {"type": "Slider", "onValueChanged": [
        {"target": "Probe", "component": "Probe", "call": "Note", "dynamic": true}]}]}
  ]})");
  // Only the echo is off, to keep the expected errors out of the test's output; the log still
  // holds them for the checks below.
  Log::SetEcho(false);
  EXPECT_FALSE(Load());
  Log::SetEcho(true);
  EXPECT_TRUE(Log::Contains("unknown state colour 'pressedColour'"));
  EXPECT_TRUE(Log::Contains("expected [left, right, top, bottom]"));
  EXPECT_TRUE(Log::Contains("expected a text as the argument"))
      << "a text call cannot take a number";
}

}  // namespace
