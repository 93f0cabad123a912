#pragma once
// A real book scene on the app's own services, drawn offscreen at 1280x720
// with a fixed frame time: its texts type, and a finger can take the right
// page and hold it still. The redraw tests and the frame benchmark share it.
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/app_services.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/rich_text_label.h"
#include "engine/ui/input.h"
#include "game/storybook/book.h"
#include "game/storybook/sc_writing_tp.h"

namespace testsupport {

class BookSpread {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  /// The right page's lower corner and a point halfway to the spine (screen
  /// pixels, y up): where a reader takes the page and where it is held.
  static constexpr engine::Vec2 kCorner{1085, 62};
  static constexpr engine::Vec2 kHeld{665, 252};

  /// Loads `scene` (a book scene of assets/scenes) with fresh saves; ok()
  /// tells whether it loaded with a book and a render service.
  BookSpread(const std::string& scene, double frameSeconds) : frameSeconds_(frameSeconds) {
    engine::Log::SetEcho(false);
    engine::Input::Reset();
    std::random_device seed;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("storybook-spread-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir_);
    engine::Preferences::Close();
    engine::DataFolder::SetPath(dataDir_);
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(STORYBOOK_ASSETS_DIR));
    runtime_ = std::make_unique<engine::Runtime>();
    auto render = engine::RenderService::CreateOffscreen(kWidth, kHeight);
    render_ = render.get();
    app::InstallServices(*runtime_, std::move(render), nullptr);
    runtime_->SetSceneSource(std::make_unique<engine::ContentSceneSource>());
    loaded_ = render_ && runtime_->LoadScene(scene) && runtime_->ApplyPendingLoad();
  }
  ~BookSpread() {
    runtime_.reset();
    engine::Input::Reset();
    engine::Preferences::Close();
    engine::Resources::ClearCache();
    engine::Resources::Mount(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  BookSpread(const BookSpread&) = delete;
  BookSpread& operator=(const BookSpread&) = delete;

  [[nodiscard]] bool ok() const { return loaded_ && Storybook::Book::_.Get() != nullptr; }
  [[nodiscard]] engine::Runtime& runtime() { return *runtime_; }
  [[nodiscard]] engine::RenderService& render() { return *render_; }

  /// One frame, with the finger down at `at` when `held`.
  void Frame(bool held = false, engine::Vec2 at = kHeld) {
    engine::Input::BeginFrame();
    if (held || pointerDown_) engine::Input::FeedPointer(at, held);
    pointerDown_ = held;
    runtime_->Frame(frameSeconds_);
  }
  /// True while a typewriter of the scene types.
  [[nodiscard]] bool Typing() const {
    for (auto* writer : runtime_->FindAll<Storybook::Sc_WritingTP>())
      if (writer->IsWriting()) return true;
    return false;
  }
  /// Letters shown by the scene's page texts.
  [[nodiscard]] std::size_t LettersShown() const {
    std::size_t letters = 0;
    for (auto* label : runtime_->FindAll<engine::RichTextLabel>()) letters += label->text().size();
    return letters;
  }
  /// Runs frames until a text types (true) or `frames` have passed.
  bool RunUntilTyping(int frames) {
    for (int i = 0; i < frames && !Typing(); ++i) Frame();
    return Typing();
  }
  /// Runs frames until no text types and the book can be turned.
  bool RunUntilTurnable(int frames) {
    for (int i = 0; i < frames && !Turnable(); ++i) Frame();
    return Turnable();
  }
  /// Takes the right page at its corner and drags it halfway in `frames`
  /// steps; the finger stays down (Frame(true) holds it there).
  void TakePage(int frames) {
    Frame(false, kCorner);
    for (int i = 0; i <= frames; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(frames);
      Frame(true, kCorner + (kHeld - kCorner) * t);
    }
  }

 private:
  [[nodiscard]] bool Turnable() const {
    Storybook::Book* book = Storybook::Book::_.Get();
    return !Typing() && book && book->interactable;
  }

  double frameSeconds_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::RenderService* render_ = nullptr;
  bool loaded_ = false;
  bool pointerDown_ = false;
};

}  // namespace testsupport
