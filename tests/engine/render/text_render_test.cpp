// Text drawn on an offscreen screen: letters land inside their rectangle at
// the screen's size, alignment and wrapping move the ink where they should,
// colour tags tint their words, sprites come from the right part of their
// sheet, masks clip text, and the labels load from content. Set
// STORYBOOK_SCREENSHOT_DIR to keep the screenshots for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/render_service.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_label.h"
#include "engine/render/text_run_cache.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using rendertest::Pixel;
using rendertest::PixelAt;

namespace {

// A sheet of two 64 px squares: red on the left, green on the right.
constexpr const char* kIconsSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">)"
    R"(<rect x="0" y="0" width="64" height="64" fill="#FF0000"/>)"
    R"(<rect x="64" y="0" width="64" height="64" fill="#00FF00"/></svg>)";
constexpr const char* kIconsSheet =
    R"({"type": "SpriteSheet", "picture": "pictures/icons",
        "sprites": {"red": [0, 0, 64, 64], "green": [64, 0, 64, 64]}})";

struct Box {
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  int count = 0;
  [[nodiscard]] bool empty() const { return count == 0; }
  [[nodiscard]] int width() const { return maxX - minX + 1; }
  [[nodiscard]] int height() const { return maxY - minY + 1; }
};

bool Dark(const Pixel& p) {
  return p.r < 110 && p.g < 110 && p.b < 110;
}
bool Red(const Pixel& p) {
  return p.r > 170 && p.g < 90 && p.b < 90;
}
bool Green(const Pixel& p) {
  return p.g > 170 && p.r < 90 && p.b < 90;
}
bool Blue(const Pixel& p) {
  return p.b > 170 && p.r < 90 && p.g < 90;
}

class TextRenderTest : public testsupport::RuntimeTest {
 protected:
  // Half the reference resolution: a canvas unit is half a pixel.
  int kWidth = 640;
  int kHeight = 360;

  void SetUp() override {
    RuntimeTest::SetUp();
    auto files = std::make_shared<OverlayFileSystem>(STORYBOOK_ASSETS_DIR);
    files->Set("pictures/icons.svg", kIconsSvg);
    files->Set("sprite_sheets/icons.json", kIconsSheet);
    Resources::Mount(files);
    auto service = RenderService::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(service);
    service_ = &rt().AddService(std::move(service));
    SceneObject& canvas = rt().CreateObject("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>().UpdateLayout(service_->screenSize());
    canvas_ = &canvas;
    SceneObject& paper = Node(canvas, "Paper", {0, 0}, {1280, 720});
    paper.AddComponent<Image>().SetColor({1, 1, 1, 1});
  }
  void TearDown() override {
    Keep("end");
    RuntimeTest::TearDown();
    Resources::Mount(nullptr);
  }

  /// Saves the screen when STORYBOOK_SCREENSHOT_DIR names a folder.
  void Keep(const std::string& moment) {
    const char* dir = std::getenv("STORYBOOK_SCREENSHOT_DIR");
    if (!dir || !service_) return;
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    auto path = std::filesystem::path(dir) / ("text_" + test + "_" + moment + ".png");
    (void)service_->SaveScreenshot(path.string());
  }

  /// A rect node placed by its bottom-left corner, in reference units.
  SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 bottomLeft, Vec2 size) {
    SceneObject& o = rt().CreateObject(name, &parent);
    RectData r;
    r.anchorMin = {0, 0};
    r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.sizeDelta = size;
    r.anchoredPosition = bottomLeft;
    if (parent.transform().isRect() && &parent != canvas_) {
      // Children of a node that is not the canvas are placed in it the same way.
      r.anchoredPosition = bottomLeft - parent.transform().rect().anchoredPosition;
    }
    o.transform().SetRect(r);
    return o;
  }

  template <class T>
  T& Label(const std::string& text, Vec2 bottomLeft, Vec2 size, float fontSize = 60,
           SceneObject* parent = nullptr) {
    T& label =
        Node(parent ? *parent : *canvas_, "Label", bottomLeft, size).template AddComponent<T>();
    label.SetColor({0, 0, 0, 1});
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
  }

  /// Pixels of the screen (y up) that pass a test, within a box of screen
  /// pixels, or on the whole screen.
  template <class Test>
  Box Find(Test test, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = kWidth;
    if (y1 < 0) y1 = kHeight;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(service_->CaptureSurface(),
                                                              SDL_FreeSurface);
    Box box;
    if (!shot) return box;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        if (!test(PixelAt(shot.get(), x, y))) continue;
        ++box.count;
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
      }
    return box;
  }

  RenderService* service_ = nullptr;
  SceneObject* canvas_ = nullptr;
};

TEST_F(TextRenderTest, DrawsLettersInsideTheRectangleAtTheScreenSize) {
  // Reference rect (100, 400) 1000 x 200: screen (50, 200) 500 x 100.
  auto& label = Label<TextLabel>("Olá, ação! ¿Qué tal? Ñandú", {100, 400}, {1000, 200});
  Box ink = Find(Dark);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.minX, 50);
  EXPECT_LE(ink.maxX, 550);
  EXPECT_GE(ink.minY, 200);
  EXPECT_LE(ink.maxY, 300);
  // Top-left: the first line starts at the left edge, the accents reach the top.
  EXPECT_LE(ink.minX, 54);
  EXPECT_GE(ink.maxY, 292);
  // Rasterised at the size it shows: 60 units on a half-size screen is 30 px.
  TextStyle shown;
  shown.size = 30;
  std::size_t cached = TextRunCache::Instance().size();
  EXPECT_TRUE(TextRunCache::Instance().Get(label.text(), shown));
  EXPECT_EQ(TextRunCache::Instance().size(), cached) << "the 30 px run was made when drawing";

  label.SetColor({0, 0, 0, 0});
  EXPECT_TRUE(Find(Dark).empty()) << "a faded label shows nothing";
}

TEST_F(TextRenderTest, AlignmentAndWrappingMoveTheInk) {
  // Screen rect (50, 50) 500 x 250.
  auto& label = Label<TextLabel>("Era uma vez", {100, 100}, {1000, 500});
  struct Case {
    TextAlignment alignment;
    bool left, right, top, bottom;  // which edges the ink touches
  };
  for (Case c : {Case{TextAlignment::TopLeft, true, false, true, false},
                 Case{TextAlignment::MiddleCenter, false, false, false, false},
                 Case{TextAlignment::BottomRight, false, true, false, true}}) {
    label.SetAlignment(c.alignment);
    Box ink = Find(Dark);
    ASSERT_FALSE(ink.empty());
    int alignment = static_cast<int>(c.alignment);
    EXPECT_EQ(ink.minX - 50 < 6, c.left) << alignment;
    EXPECT_EQ(550 - ink.maxX < 6, c.right) << alignment;
    EXPECT_EQ(300 - ink.maxY < 10, c.top) << alignment;
    EXPECT_EQ(ink.minY - 50 < 10, c.bottom) << alignment;
    if (c.alignment == TextAlignment::MiddleCenter) {
      EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 300, 4);
      EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 175, 8);
    }
  }

  // A narrow rectangle: wrapped, the text stays inside in several lines;
  // unwrapped, it runs out on one line.
  auto& narrow = Label<TextLabel>("O menino correu para casa", {100, 100}, {300, 500});
  label.SetText("");
  Box wrapped = Find(Dark);
  EXPECT_LE(wrapped.maxX, 200);
  EXPECT_GE(wrapped.height(), 3 * 30);
  narrow.SetWordWrap(false);
  Box single = Find(Dark);
  EXPECT_GT(single.maxX, 250);
  EXPECT_LT(single.height(), 40);
}

TEST_F(TextRenderTest, ColourTagsTintTheirWordsAndSpritesComeFromTheSheet) {
  Label<RichTextLabel>("<color=red>vermelho</color> <b>e</b> <color=#0000FF>azul</color>",
                       {100, 500}, {1100, 100});
  Box red = Find(Red);
  Box blue = Find(Blue);
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(blue.empty());
  EXPECT_LT(red.maxX, blue.minX) << "each colour on its own word";
  EXPECT_GE(red.minY, 250);
  EXPECT_LE(red.maxY, 300);

  // The green square sits between the letters, as tall as the line's font box.
  Label<RichTextLabel>("ab<sprite=\"icons\" name=\"green\">cd", {100, 200}, {1100, 100});
  Box green = Find(Green);
  ASSERT_FALSE(green.empty());
  EXPECT_NEAR(green.height(), 35, 3) << "DejaVu's box at 30 px";
  EXPECT_NEAR(green.width(), green.height(), 2);
  EXPECT_GT(green.minX, 50 + 20);
  Box letters = Find(Dark, 0, 100, kWidth, 150);
  EXPECT_LT(letters.minX, green.minX);
  EXPECT_GT(letters.maxX, green.maxX);
  EXPECT_TRUE(Find(Red, 0, 0, kWidth, 200).empty()) << "only the named part of the sheet";
}

TEST_F(TextRenderTest, TheDecisionMarkerDrawsFromTheBundledSheet) {
  // The marker a decision page waits at, from the real content.
  Label<RichTextLabel>("<sprite=\"RetBTMP\" name=\"RetB\">", {100, 400}, {800, 100});
  Box marker = Find([](const Pixel& p) { return p.r < 245 || p.g < 245 || p.b < 245; });
  ASSERT_FALSE(marker.empty());
  EXPECT_NEAR(marker.height(), 35, 3);
  EXPECT_NEAR(static_cast<float>(marker.width()) / static_cast<float>(marker.height()), 1.5f, 0.1f);
  EXPECT_FALSE(Log::Contains("RetBTMP"));
}

TEST_F(TextRenderTest, MissingSpritesAreToldOnceAndTheTextStillShows) {
  auto& label = Label<RichTextLabel>("a<sprite=\"nowhere\" name=\"x\">b", {100, 400}, {800, 100});
  EXPECT_FALSE(Find(Dark).empty());
  label.SetText("a<sprite=\"nowhere\" name=\"x\">bc");
  EXPECT_FALSE(Find(Dark).empty());
  label.SetText("<sprite=\"icons\" name=\"blue\">");
  (void)Find(Dark);
  EXPECT_EQ(Log::Count("no sprite sheet 'nowhere'"), 1);
  EXPECT_EQ(Log::Count("has no sprite 'blue'"), 1);
}

TEST_F(TextRenderTest, MasksClipText) {
  // The mask covers the left half of the label (screen x 50..200).
  SceneObject& window = Node(*canvas_, "Window", {100, 300}, {300, 200});
  window.AddComponent<Mask>();
  Label<TextLabel>("MMMMMMMMMMMMMMMM", {100, 300}, {600, 200}, 60, &window);
  Box ink = Find(Dark);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.minX, 50);
  EXPECT_LE(ink.maxX, 200);
}

TEST_F(TextRenderTest, LabelsAndSheetsLoadFromContent) {
  const TypeInfo<Component>* info = Registry::Instance().FindComponent("RichTextLabel");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->make);
  std::unique_ptr<Component> made = info->make();
  auto* label = dynamic_cast<RichTextLabel*>(made.get());
  ASSERT_NE(label, nullptr);
  nlohmann::json fields = {
      {"text", "<b>Olá</b>"},     {"fontSize", 48},       {"alignment", "MiddleCenter"},
      {"lineSpacing", 1.25},      {"wordWrap", false},    {"bold", true},
      {"italic", true},           {"color", "#FF000080"}, {"raycastTarget", false},
      {"maxVisibleCharacters", 2}};
  LoadContext context("test.json");
  for (const auto& [name, value] : fields.items()) {
    const FieldInfo<Component>* field = info->FindField(name);
    ASSERT_NE(field, nullptr) << name;
    field->load(*label, value, context);
  }
  EXPECT_FALSE(context.failed());
  EXPECT_EQ(label->text(), "<b>Olá</b>");
  EXPECT_EQ(label->plainText(), "Olá");
  EXPECT_EQ(label->fontSize, 48);
  EXPECT_EQ(label->alignment, TextAlignment::MiddleCenter);
  EXPECT_EQ(label->lineSpacing, 1.25f);
  EXPECT_FALSE(label->wordWrap);
  EXPECT_TRUE(label->bold && label->italic);
  EXPECT_EQ(label->color(), (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_FALSE(label->raycastTarget);
  EXPECT_EQ(label->maxVisibleCharacters, 2);
  EXPECT_NE(info->FindOperation("SetText"), nullptr);
  EXPECT_NE(Registry::Instance().FindComponent("TextLabel"), nullptr);

  std::shared_ptr<SpriteSheet> sheet = Resources::Load<SpriteSheet>("sprite_sheets/icons");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->picture, "pictures/icons");
  ASSERT_NE(sheet->Find("green"), nullptr);
  EXPECT_EQ(*sheet->Find("green"), (SpriteFrame{64, 0, 64, 64}));
  EXPECT_EQ(sheet->Find("blue"), nullptr);
}

// Rectangles reaching outside the picture are cut to it, those outside it (or
// thinner than a pixel) left out, and a sheet of thousands is read only so
// far, each sheet with one message; drawing them asks for no absurd raster.
TEST_F(TextRenderTest, SpriteSheetFramesAreFittedToTheirPicture) {
  auto* files = static_cast<OverlayFileSystem*>(Resources::files());
  files->Set("sprite_sheets/odd.json",
             R"({"type": "SpriteSheet", "picture": "pictures/icons", "sprites": {
                 "inside": [0, 0, 64, 64], "over": [100, 32, 64, 64], "before": [-10, -5, 20, 20],
                 "far": [500, 0, 10, 10], "thin": [10, 10, 1e-6, 10]}})");
  std::string many = R"({"type": "SpriteSheet", "picture": "pictures/icons", "sprites": {)";
  for (int i = 0; i < 10000; ++i)
    many += (i ? "," : "") + ("\"s" + std::to_string(i) + "\": [0, 0, 8, 8]");
  files->Set("sprite_sheets/many.json", many + "}}");
  Resources::ClearCache();
  Log::Clear();
  std::shared_ptr<SpriteSheet> odd = SpriteSheet::Named("odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(*odd->Find("inside"), (SpriteFrame{0, 0, 64, 64}));
  EXPECT_EQ(*odd->Find("over"), (SpriteFrame{100, 32, 28, 32}));
  EXPECT_EQ(*odd->Find("before"), (SpriteFrame{0, 0, 10, 15}));
  EXPECT_EQ(odd->Find("far"), nullptr);
  EXPECT_EQ(odd->Find("thin"), nullptr);
  EXPECT_EQ(Log::Count("Sprite sheet 'odd'"), 1);
  EXPECT_TRUE(
      Log::Contains("2 sprites reach outside its picture of 128 x 64 and are cut to it, 2 "
                    "lie outside it"));
  std::shared_ptr<SpriteSheet> crowded = SpriteSheet::Named("many");
  ASSERT_TRUE(crowded);
  EXPECT_EQ(crowded->sprites.size(), kMostSprites);
  EXPECT_EQ(Log::Count("expected at most 1024 sprites, got 10000"), 1);

  // Drawn, the cut sprite shows and the one left out asks for nothing.
  Label<RichTextLabel>(R"(<sprite="odd" name="over"> <sprite="odd" name="thin">)", {100, 400},
                       {800, 200}, 40);
  EXPECT_FALSE(Find(Green).empty());
}

TEST_F(TextRenderTest, CaretsFollowTheLettersAsDrawn) {
  auto& field = Label<TextLabel>("", {100, 400}, {800, 200}, 40);
  (void)Find(Dark);  // drawn once, at half size
  TextGraphic::Caret empty = field.CaretAt(0);
  EXPECT_NEAR(empty.bottom.x, 0, 0.5f) << "the rect's left edge";
  EXPECT_NEAR(empty.bottom.y + empty.height, 200, 0.5f) << "at the top";
  EXPECT_GT(empty.height, 40);

  field.SetText("ab c\nd");
  float afterA = field.CaretAt(1).bottom.x;
  float afterB = field.CaretAt(2).bottom.x;
  float afterSpace = field.CaretAt(3).bottom.x;
  EXPECT_GT(afterA, empty.bottom.x);
  EXPECT_GT(afterB, afterA);
  EXPECT_GT(afterSpace, afterB);
  EXPECT_GT(field.CaretAt(4).bottom.x, afterSpace) << "before the line break";
  TextGraphic::Caret second = field.CaretAt(5);
  EXPECT_NEAR(second.bottom.x, empty.bottom.x, 0.5f);
  EXPECT_LT(second.bottom.y, field.CaretAt(4).bottom.y);
  EXPECT_GT(field.CaretAt(6).bottom.x, second.bottom.x);
  field.SetText("ab  ");
  EXPECT_GT(field.CaretAt(4).bottom.x, field.CaretAt(3).bottom.x) << "trailing spaces count";

  field.SetText("");
  field.SetAlignment(TextAlignment::MiddleCenter);
  EXPECT_NEAR(field.CaretAt(0).bottom.x, 400, 1);
}

TEST_F(TextRenderTest, ATextShownWithinItsWholeKeepsEveryLetterWhereTheWholePutsIt) {
  // The rectangle holds "a <b>big</b> hoop" on one line but not with the "!":
  // laid out alone, the shown beginning keeps "hoop" on the first line, and
  // the word would jump down when "!" arrives.
  const std::string whole = "a <b>big</b> hoop!";
  auto& label = Label<RichTextLabel>("a <b>big</b> hoop", {100, 100}, {2000, 400}, 40);
  label.SetWordWrap(false);
  float withoutMark = label.LayoutAt(1).width;
  label.SetText(whole);
  float withMark = label.LayoutAt(1).width;
  ASSERT_GT(withMark, withoutMark);
  label.transform().SetSizeDelta({(withoutMark + withMark) / 2, 400});
  label.SetWordWrap(true);

  std::vector<LaidRun> wholeRuns = label.LayoutAt(1).runs;
  ASSERT_EQ(label.LayoutAt(1).lines.size(), 2u);
  for (const std::string shown : {"a", "a <b>bi", "a <b>big</b> ho", "a <b>big</b> hoop"}) {
    label.SetTextWithin(shown, whole);
    EXPECT_EQ(label.text(), shown);
    const TextLayout& layout = label.LayoutAt(1);
    EXPECT_EQ(layout.lines.size(), 2u) << shown;
    int drawn = 0;
    for (const LaidRun& run : layout.runs) {
      auto same = std::find_if(wholeRuns.begin(), wholeRuns.end(), [&](const LaidRun& w) {
        return w.firstCharacter == run.firstCharacter;
      });
      ASSERT_NE(same, wholeRuns.end()) << shown;
      EXPECT_EQ(run.line, same->line) << shown << ": " << run.text;
      EXPECT_FLOAT_EQ(run.x, same->x) << shown << ": " << run.text;
      EXPECT_FLOAT_EQ(run.y, same->y) << shown << ": " << run.text;
      EXPECT_EQ(same->text.rfind(run.text, 0), 0u) << "a beginning of the whole run";
      drawn += static_cast<int>(
          std::count_if(run.text.begin(), run.text.end(), [](char ch) { return ch != ' '; }));
    }
    const std::string& plain = label.plainText();
    EXPECT_EQ(drawn, std::count_if(plain.begin(), plain.end(), [](char ch) { return ch != ' '; }))
        << "every letter shown is drawn: " << shown;
  }
  // Set alone again, a text is laid out on its own.
  label.SetText("a <b>big</b> hoop");
  EXPECT_EQ(label.LayoutAt(1).lines.size(), 1u);
  // A text that does not begin the whole is laid out alone too.
  label.SetTextWithin("a hoop", whole);
  EXPECT_EQ(label.text(), "a hoop");
  EXPECT_EQ(label.LayoutAt(1).lines.size(), 1u);
}

/// The reference resolution itself, for a page as a reader sees it.
class TextRenderFullSizeTest : public TextRenderTest {
 protected:
  void SetUp() override {
    kWidth = 1280;
    kHeight = 720;
    TextRenderTest::SetUp();
  }
};

TEST_F(TextRenderFullSizeTest, APageOfRichTextIsCentredWrappedAndTurnable) {
  auto& page = Label<RichTextLabel>(
      "<b>Era uma vez</b> uma onça chamada <color=#D2691E>Jaci</color>, que adorava "
      "<i>correr</i> pela floresta. <size=60>¿Qué pasará?</size> ¡Ação, coração! "
      "Ela escolheu: <sprite=\"icons\" name=\"green\">",
      {140, 200}, {1000, 440}, 40);
  page.SetAlignment(TextAlignment::MiddleCenter);
  page.SetLineSpacing(1.2f);
  Box ink = Find(Dark);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.minX, 140);
  EXPECT_LE(ink.maxX, 1140);
  EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 640, 12);
  EXPECT_GE(ink.height(), 4 * 40) << "several wrapped lines";
  EXPECT_FALSE(Find(Green).empty());
  Keep("page");

  // Turned a quarter round (a page lifting), the lines run upward.
  page.SetText("");
  auto& turning = Label<TextLabel>("Era uma vez uma onça", {390, 110}, {500, 500}, 40);
  turning.SetAlignment(TextAlignment::MiddleCenter);
  turning.transform().SetLocalEulerAngles({0, 0, 90});  // about its bottom-left corner
  Box turned = Find(Dark);
  ASSERT_FALSE(turned.empty());
  EXPECT_GT(turned.height(), 3 * turned.width());
}

}  // namespace

TEST_F(TextRenderTest, ATextGrowingOpenIsLaidOutAFewTimesAndExactlyOnceItStays) {
  using Shot = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  auto shot = [this] { return Shot(service_->CaptureSurface(), SDL_FreeSurface); };
  service_->textures().SetStandsInWhileResized(true);
  TextRunCache::Instance().Clear();
  auto& label = Label<TextLabel>("Quase lá!", {100, 100}, {500, 120});
  SceneObject& node = label.object();
  // A panel's growth: a larger scale every frame, then holding still.
  for (float s : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}) {
    node.transform().SetLocalScale({s, s, 1});
    rt().Frame(1.0 / 60);
    (void)shot();
  }
  EXPECT_LE(TextRunCache::Instance().size(), 6u) << "ten sizes passed";
  // It asks to be drawn again; held at its size for that frame, it is laid
  // out at that size: the pixels of a label that never passed the others.
  rt().Frame(1.0 / 60);
  EXPECT_TRUE(service_->needsRedraw());
  Shot settled = shot();
  service_->textures().SetStandsInWhileResized(false);
  service_->RequestRedraw();
  Shot exact = shot();
  ASSERT_TRUE(settled && exact);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      differing += !(PixelAt(settled.get(), x, y) == PixelAt(exact.get(), x, y));
  EXPECT_EQ(differing, 0);
}
