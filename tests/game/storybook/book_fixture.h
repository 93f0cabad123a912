#pragma once
// A book built from the real rig template (assets/templates/book_rig) on an
// overlay canvas, with page templates made in code: each page is a switched-
// off rect node named "P<index>", the background "Fundo". Slots are read by
// the name of the copy they show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/input.h"
#include "game/storybook/book.h"
#include "game/storybook/sc_manage_page.h"
#include "tests/support/runtime_fixture.h"

namespace booktest {

/// A runtime with the render and book types registered, the real assets
/// mounted and the pointer input cleared before and after.
class BookAssetsTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Log::SetEcho(false);
    engine::Input::Reset();
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(STORYBOOK_ASSETS_DIR));
  }
  void TearDown() override {
    engine::Input::Reset();
    RuntimeTest::TearDown();
    engine::Resources::ClearCache();
    engine::Resources::Mount(nullptr);
    engine::Log::SetEcho(true);
  }
};

class BookTest : public BookAssetsTest {
 protected:
  /// An overlay canvas (1280x720 reference, scale 1 without a screen).
  engine::SceneObject& MakeCanvas() {
    engine::SceneObject& o = rt().CreateObject("Canvas");
    o.AddComponent<engine::CanvasScaler>();
    o.AddComponent<engine::Canvas>();
    return o;
  }

  /// The switched-off holder of `count` page templates and the background.
  engine::SceneObject& MakePages(int count) {
    engine::SceneObject& holder = rt().CreateObject("Paginas");
    holder.SetActive(false);
    background_ = &MakePage(holder, "Fundo");
    pages_.clear();
    for (int i = 0; i < count; ++i) {
      pages_.push_back(&MakePage(holder, "P" + std::to_string(i)));
      if (dressPage) dressPage(*pages_.back(), i);
    }
    return holder;
  }

  engine::SceneObject& MakePage(engine::SceneObject& holder, const std::string& name) {
    engine::SceneObject& page = rt().CreateObject(name, &holder);
    engine::RectData r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    page.transform().SetRect(r);
    page.AddComponent<engine::Image>();
    return page;
  }

  /// The rig with `count` pages, started (one frame run). A size of zero
  /// keeps the rig's own.
  Storybook::Book& MakeBook(int count, int currentPage = 0, engine::Vec2 size = {},
                            bool withCanvas = true) {
    MakePages(count);
    engine::SceneObject* parent = withCanvas ? &MakeCanvas() : nullptr;
    auto rig = engine::SceneBuilder::BuildTemplate(
        *engine::Resources::Load<engine::ObjectTemplate>("templates/book_rig"));
    EXPECT_TRUE(rig) << "the rig template builds";
    if (size.x > 0) rig->transform().SetSizeDelta(size);
    auto* book = rig->GetComponent<Storybook::Book>();
    book->bookPages.clear();
    for (engine::SceneObject* p : pages_) book->bookPages.emplace_back(p);
    book->background = background_;
    book->currentPage = currentPage;
    rt().Adopt(std::move(rig), parent);
    Frames(1);
    return *book;
  }

  /// The template name a slot's copy was made from ("-" when empty).
  static std::string Shows(const engine::Ref<engine::Image>& slot) {
    if (!slot) return "?";
    auto* manager = slot->object().GetComponent<Storybook::Sc_ManagePage>();
    engine::SceneObject* copy = manager ? manager->Filho.Get() : nullptr;
    if (!copy) return "-";
    std::string name = copy->name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() &&
        name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
      name.resize(name.size() - clone.size());
    return name;
  }
  static bool Visible(const engine::Ref<engine::Image>& slot) {
    return slot && slot->object().activeInHierarchy();
  }
  /// "left|right" of the spread at rest.
  static std::string Spread(const Storybook::Book& book) {
    return Shows(book.LeftNext) + "|" + Shows(book.RightNext);
  }

  /// Runs frames of `step` seconds until the book has no turn left.
  void Settle(const Storybook::Book& book, double step = 1.0 / 60.0) {
    for (int i = 0; i < 600 && book.turning(); ++i) rt().Frame(step);
  }

  /// Runs on each page template as it is made (before the book starts).
  std::function<void(engine::SceneObject& page, int index)> dressPage;
  std::vector<engine::SceneObject*> pages_;
  engine::SceneObject* background_ = nullptr;
};

}  // namespace booktest
