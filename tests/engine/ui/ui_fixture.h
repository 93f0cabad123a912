#pragma once
// A runtime with the interface types registered, an offscreen render service
// as large as the reference resolution (so canvas units are screen pixels),
// an event system, and helpers that feed the pointer, keys and text frame
// by frame as a backend would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/text_label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"
#include "tests/support/runtime_fixture.h"

namespace uitest {

/// Writes every pointer event it hears as "kind:ObjectName" into a shared log.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
 public:
  explicit Recorder(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Write("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Write("begin"); }
  void OnDrag(engine::PointerEventData&) override { Write("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Write("end"); }

 private:
  void Write(const char* kind) { log_->push_back(std::string(kind) + ":" + object().name()); }
  std::shared_ptr<std::vector<std::string>> log_;
};

class UiTest : public testsupport::RuntimeTest {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Input::Reset();
    auto render = engine::RenderService::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(render);
    render_ = &rt().AddService(std::move(render));
    events_ = &rt().AddService(std::make_unique<engine::EventSystem>());
    log_ = std::make_shared<std::vector<std::string>>();
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    engine::Input::Reset();
  }

  engine::RenderService& render() { return *render_; }
  engine::EventSystem& events() { return *events_; }
  std::vector<std::string>& log() { return *log_; }
  /// The log without hover events (enter, exit).
  std::vector<std::string> Presses() const {
    std::vector<std::string> out;
    for (const std::string& e : *log_)
      if (e.rfind("enter:", 0) != 0 && e.rfind("exit:", 0) != 0) out.push_back(e);
    return out;
  }

  /// An overlay canvas covering the screen, one canvas unit per pixel.
  engine::SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::SceneObject& o = rt().CreateObject(name);
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.UpdateLayout(render().screenSize());
    return o;
  }
  /// A rect node centred at `position` (from the parent's centre) with a size.
  engine::SceneObject& MakeRect(engine::SceneObject& parent, const std::string& name,
                                engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = rt().CreateObject(name, &parent);
    o.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position});
    return o;
  }
  /// A rect node with a plain image (a raycast target).
  engine::SceneObject& MakeImage(engine::SceneObject& parent, const std::string& name,
                                 engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = MakeRect(parent, name, position, size);
    o.AddComponent<engine::Image>();
    return o;
  }
  Recorder& Record(engine::SceneObject& o) { return o.AddComponent<Recorder>(log_); }
  /// Where the centre of a rect node shows on the screen.
  engine::Vec2 ScreenOf(const engine::SceneObject& o) {
    std::optional<engine::Vec2> p = render().ScreenPointOf(o);
    EXPECT_TRUE(p.has_value()) << o.name() << " is not on screen";
    return p.value_or(engine::Vec2{});
  }

  /// One frame with the pointer at `p`, down or up.
  void Step(engine::Vec2 p, bool down) {
    engine::Input::BeginFrame();
    engine::Input::FeedPointer(p, down);
    rt().Frame(kFrame);
  }
  /// Down in one frame, up in the next.
  void Tap(engine::Vec2 p) {
    Step(p, true);
    Step(p, false);
  }
  /// One frame with a key down (and typed text).
  void Keys(std::vector<engine::Key> keys, const std::string& text = {}) {
    engine::Input::BeginFrame();
    for (engine::Key k : keys) engine::Input::FeedKeyDown(k);
    if (!text.empty()) engine::Input::FeedText(text);
    rt().Frame(kFrame);
  }
  void Type(const std::string& text) { Keys({}, text); }

 private:
  engine::RenderService* render_ = nullptr;
  engine::EventSystem* events_ = nullptr;
  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace uitest
