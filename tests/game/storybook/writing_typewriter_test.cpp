// The typewriter of a page text: pace, tags, the end test, taps, appends,
// the start check against the book, and the chain of a spread's texts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/object_template.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_utf8.h"
#include "engine/ui/pointer_events.h"
#include "game/localisation/language.h"
#include "game/localisation/language_save_shape.h"
#include "game/storybook/book.h"
#include "game/storybook/book_script_texte_append.h"
#include "game/storybook/sc_writing_tp.h"
#include "tests/support/content_fixture.h"

namespace Storybook {
namespace {

using engine::Log;
using nlohmann::json;

// Frames of 1/16 s and letters 1/4 s apart: both exact in binary, so every
// step lands on a known frame.
constexpr double kTick = 0.0625;
constexpr double kLetter = 0.25;

// A page text: its label and its typewriter (more typewriter fields may be given).
json Page(const std::string& name, const std::string& text, bool startOnInit,
          json typewriter = json::object()) {
  typewriter["type"] = "Sc_WritingTP";
  typewriter["StartOnInit"] = startOnInit;
  typewriter["_LetterTime"] = kLetter;
  return {{"name", name},
          {"components", json::array({{{"type", "RichTextLabel"}, {"text", text}}, typewriter})}};
}

class WritingTest : public testsupport::ContentTest {
 protected:
  // Builds a content entry (references relative to its root) and places it.
  engine::SceneObject& Place(const json& entry, engine::SceneObject* parent = nullptr) {
    auto tree =
        engine::SceneBuilder::BuildTemplate(engine::ObjectTemplate("templates/Teste", entry));
    EXPECT_TRUE(tree) << entry.dump();
    if (!tree) tree = std::make_unique<engine::SceneObject>("Vazio");
    return rt().Adopt(std::move(tree), parent);
  }
  static Sc_WritingTP& Writer(engine::SceneObject& page) {
    return *page.GetComponent<Sc_WritingTP>();
  }
  static std::string Shown(engine::SceneObject& page) {
    return page.GetComponent<engine::RichTextLabel>()->text();
  }
  static void Tap(Sc_WritingTP& writer) {
    engine::PointerEventData data;
    writer.OnPointerClick(data);
  }
  Book& BareBook() {
    Book& book = rt().CreateObject("Livro").AddComponent<Book>();
    Step();  // the book starts (and complains about its missing parts)
    return book;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }
  [[nodiscard]] double Now() { return rt().time().time(); }

  // What a page showed, frame by frame, until its text ended (or the cap).
  struct Typing {
    std::vector<std::string> shown;
    std::vector<double> at;  // seconds after the first step
    int ends = 0;
    double endedAt = -1;
  };
  Typing TypeOut(const json& page, int maxFrames = 400) {
    Typing typing;
    engine::SceneObject& object = Place(page);
    // The first step comes with the first frame.
    const double start = Now() + kTick;
    Writer(object)._Next.AddListener([&] {
      ++typing.ends;
      typing.endedAt = Now() - start;
    });
    std::string last = Shown(object);
    for (int i = 0; i < maxFrames && typing.ends == 0; ++i) {
      Step();
      if (Shown(object) == last) continue;
      last = Shown(object);
      typing.shown.push_back(last);
      typing.at.push_back(Now() - start);
    }
    Step(8);  // nothing more after the end
    return typing;
  }

  void MountLanguages() {
    MountContent();
    WriteContent("Languages/Portugues.txt", "Oi\n e o Téo\n");
    WriteContent("Languages/English.txt", "Hi\n and Téo\n");
    WriteContent("Languages/Español.txt", "Hola\n y Téo\n");
    _SaveLoadSystemCore::_Save(_eLanguage::English, _Language::_CAMINHO);
  }
};

const std::string kMarker = "<sprite=\"RetBTMP\" name=\"RetB\">";

TEST_F(WritingTest, TypesALetterPerStepAndEachTagWholeThenEndsOneStepLater) {
  Typing typing = TypeOut(Page("Pagina", "Nina<b>feliz</b>", true));

  EXPECT_EQ(typing.shown, (std::vector<std::string>{"N", "Ni", "Nin", "Nina", "Nina<b>", "Nina<b>f",
                                                    "Nina<b>fe", "Nina<b>fel", "Nina<b>feli",
                                                    "Nina<b>feliz", "Nina<b>feliz</b>"}));
  ASSERT_EQ(typing.at.size(), 11u);
  for (std::size_t i = 0; i < typing.at.size(); ++i)
    EXPECT_NEAR(typing.at[i], kLetter * static_cast<double>(i), 1e-9) << i;
  EXPECT_EQ(typing.ends, 1);
  EXPECT_NEAR(typing.endedAt, 11 * kLetter, 1e-9);
}

// The end test counts characters, never bytes and never visible letters: a
// text ends exactly one step after its last character or tag is shown.
TEST_F(WritingTest, EndsByLengthWhateverTheTextHolds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"empty text", "", {}},
      {"accented letters count once", "Téo é", {"T", "Té", "Téo", "Téo ", "Téo é"}},
      {"a text ending in the decision marker",
       "Ela " + kMarker,
       {"E", "El", "Ela", "Ela ", "Ela " + kMarker}},
      {"only tags", "<b></b>", {"<b>", "<b></b>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Typing typing = TypeOut(Page("Pagina", c.text, true));
    EXPECT_EQ(typing.shown, c.shown);
    EXPECT_EQ(typing.ends, 1);
    EXPECT_NEAR(typing.endedAt, kLetter * static_cast<double>(c.shown.size()), 1e-9);
  }
}

// A "<" that no ">" follows cannot be a tag: it is typed as a letter with the
// rest of the text, which ends normally, and the content fault is logged.
TEST_F(WritingTest, AnUnclosedBracketIsTypedAsPlainText) {
  struct Case {
    std::string text;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"a<b", {"a", "a<", "a<b"}},
      {" <", {" ", " <"}},
      {"x <b>y</b> <z",
       {"x", "x ", "x <b>", "x <b>y", "x <b>y</b>", "x <b>y</b> ", "x <b>y</b> <",
        "x <b>y</b> <z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Log::Clear();
    Typing typing = TypeOut(Page("Pagina", c.text, true));
    EXPECT_EQ(typing.shown, c.shown);
    EXPECT_EQ(typing.ends, 1);
    EXPECT_EQ(Log::Count("sem \">\""), 1);
  }
}

TEST_F(WritingTest, ATapShowsTheWholeTextEndsOnceAndStopsTheTyping) {
  engine::SceneObject& page = Place(Page("Pagina", "Era uma vez", true));
  int ends = 0;
  Writer(page)._Next.AddListener([&] { ++ends; });
  Tap(Writer(page));  // before the start: not typing, ignored
  Step(5);
  ASSERT_EQ(Shown(page), "Er");

  Tap(Writer(page));
  EXPECT_EQ(Shown(page), "Era uma vez");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Writer(page).IsWriting());

  Step(100);
  Tap(Writer(page));
  EXPECT_EQ(Shown(page), "Era uma vez");
  EXPECT_EQ(ends, 1);
}

TEST_F(WritingTest, AppendTypesOnlyTheNewTextAfterWhatIsShown) {
  engine::SceneObject& page = Place(Page("Pagina", "Oi", true));
  std::vector<std::string> atEnds;
  Writer(page)._Next.AddListener([&] { atEnds.push_back(Shown(page)); });
  Step(40);
  ASSERT_EQ(atEnds, std::vector<std::string>{"Oi"});

  Writer(page)._AppendText(" Téo");
  EXPECT_TRUE(Writer(page).IsWriting());
  EXPECT_EQ(Shown(page), "Oi ");
  std::vector<std::string> shown;
  for (int i = 0; i < 40 && atEnds.size() < 2; ++i) {
    std::string before = Shown(page);
    Step();
    if (Shown(page) != before) shown.push_back(Shown(page));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Oi T", "Oi Té", "Oi Téo"}));
  EXPECT_EQ(atEnds, (std::vector<std::string>{"Oi", "Oi Téo"}));
}

// A second request while a text is typed neither restarts it nor doubles the
// pace; an append is queued after the text instead of cutting it short.
TEST_F(WritingTest, RequestsWhileTypingKeepThePaceAndTheText) {
  engine::SceneObject& page = Place(Page("Pagina", "abcd", true));
  int ends = 0;
  Writer(page)._Next.AddListener([&] { ++ends; });
  Step();
  ASSERT_EQ(Shown(page), "a");
  Writer(page)._StartWrite();
  Writer(page)._AppendText("ef");
  EXPECT_EQ(Shown(page), "a");
  Step(4);
  EXPECT_EQ(Shown(page), "ab");
  Step(40);
  EXPECT_EQ(Shown(page), "abcdef");
  EXPECT_EQ(ends, 1);
}

TEST_F(WritingTest, TheTextStandsStillWhileTimeIsFrozen) {
  engine::SceneObject& page = Place(Page("Pagina", "Parado", true));
  Step(5);
  ASSERT_EQ(Shown(page), "Pa");
  rt().time().SetTimeScale(0);
  Step(50);
  EXPECT_EQ(Shown(page), "Pa");
  rt().time().SetTimeScale(1);
  Step(4);
  EXPECT_EQ(Shown(page), "Par");
}

TEST_F(WritingTest, ATypewriterSwitchedOffWhileTypingTypesOnWhenStartedAgain) {
  engine::SceneObject& page = Place(Page("Pagina", "abc", true));
  Step(5);
  ASSERT_EQ(Shown(page), "ab");
  page.SetActive(false);
  EXPECT_FALSE(Writer(page).IsWriting());
  page.SetActive(true);
  Step(20);
  EXPECT_EQ(Shown(page), "ab");
  Writer(page)._StartWrite();
  EXPECT_EQ(Shown(page), "abc");
}

TEST_F(WritingTest, APageCopyDestroyedWhileTypingRaisesNothing) {
  engine::SceneObject& page = Place(Page("Pagina", "Adeus", true));
  int ends = 0;
  Writer(page)._Next.AddListener([&] { ++ends; });
  Step(3);
  rt().DestroyNow(page);
  Step(60);
  EXPECT_EQ(ends, 0);
}

// Every page copy with a typewriter locks the book once no turn is under way;
// it types by itself only when it is set to and the book allows it.
TEST_F(WritingTest, TheStartCheckLocksTheBookAndTypesOnlyWhenAllowed) {
  struct Case {
    const char* what;
    bool startOnInit;
    bool canInitText;
    bool typed;
  };
  const Case cases[] = {
      {"set to start, book allows", true, true, true},
      {"set to start, book just released a turn", true, false, false},
      {"started by the chain only", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Book& book = BareBook();
    book._CanInitText = c.canInitText;
    engine::SceneObject& page = Place(Page("Pagina", "Texto", c.startOnInit));
    Step();
    EXPECT_FALSE(book.interactable);
    EXPECT_EQ(Shown(page), c.typed ? "T" : "");
    EXPECT_EQ(Writer(page).IsWriting(), c.typed);
    rt().DestroyNow(page);
    rt().DestroyNow(book.object());
  }
}

TEST_F(WritingTest, APageShownDuringATurnWaitsForTheReleaseAndThenStaysEmpty) {
  Book& book = BareBook();
  book.pageDragging = true;
  engine::SceneObject& page = Place(Page("Pagina", "Texto", true));
  Step(20);
  EXPECT_TRUE(book.interactable);
  EXPECT_EQ(Shown(page), "");

  // What a release does to the flags.
  book.pageDragging = false;
  book._CanInitText = false;
  Step(2);
  EXPECT_FALSE(book.interactable);
  Step(40);
  EXPECT_EQ(Shown(page), "");
  EXPECT_FALSE(Writer(page).IsWriting());
}

// Letters a label draws, as the renderer counts them.
int DrawnLetters(engine::SceneObject& page) {
  const auto* label = page.GetComponent<engine::RichTextLabel>();
  int count = label->characterCount();
  return label->maxVisibleCharacters >= 0 ? std::min(count, label->maxVisibleCharacters) : count;
}

// A page made in the middle of a frame (a turn landing) is drawn once before
// its typewriter starts: its template text must not flash in that frame.
TEST_F(WritingTest, APageCopyDrawsNoLetterBeforeItStartsAndTypesInFullAfter) {
  engine::SceneObject& fresh = Place(Page("Pagina", "Texto inteiro", true));
  EXPECT_EQ(DrawnLetters(fresh), 0);

  engine::SceneObject& laidBack = Place(Page("Pagina", "Texto inteiro", true));
  Writer(laidBack).TakeUp({"Texto", "Texto inteiro", false});
  EXPECT_EQ(DrawnLetters(laidBack), 5);

  Step(60);
  EXPECT_EQ(Shown(fresh), "Texto inteiro");
  EXPECT_EQ(DrawnLetters(fresh), 13);
  EXPECT_EQ(DrawnLetters(laidBack), 5);
}

TEST_F(WritingTest, WithoutABookATextSetToStartTypes) {
  Typing typing = TypeOut(Page("Pagina", "Sem livro", true));
  EXPECT_EQ(typing.ends, 1);
  EXPECT_EQ(typing.shown.back(), "Sem livro");
}

TEST_F(WritingTest, ATypewriterWithoutALabelIsReportedAndDoesNothing) {
  json entry = {{"name", "Pagina"},
                {"components", json::array({{{"type", "Sc_WritingTP"}, {"StartOnInit", true}}})}};
  engine::SceneObject& page = Place(entry);
  Step(5);
  Writer(page)._StartWrite();
  Writer(page)._AppendText("mais");
  Tap(Writer(page));
  EXPECT_TRUE(Log::Contains("Sc_WritingTP sem RichTextLabel"));
  EXPECT_FALSE(Writer(page).IsWriting());
}

// --- The chain of a spread -------------------------------------------------

// The right page, with its typewriter started by the left page's end and its
// end unlocking the book and showing a button.
json RightPage(const std::string& name, const std::string& text) {
  json typewriter = {
      {"_Next",
       json::array({{{"target", "."}, {"component", "BookScript_IEndRight"}, {"call", "_EndRight"}},
                    {{"target", "Botao"},
                     {"component", "BookScript_ShowButton"},
                     {"call", "_ShowButton"}}})}};
  json page = {{"name", name}};
  json typewriterEntry = typewriter;
  typewriterEntry["type"] = "Sc_WritingTP";
  typewriterEntry["StartOnInit"] = false;
  typewriterEntry["_LetterTime"] = kLetter;
  page["components"] = json::array({{{"type", "RichTextLabel"}, {"text", text}},
                                    typewriterEntry,
                                    {{"type", "BookScript_IRight"}, {"MyTP", "."}},
                                    {{"type", "BookScript_IEndRight"}}});
  page["children"] =
      json::array({{{"name", "Botao"},
                    {"active", false},
                    {"components", json::array({{{"type", "BookScript_ShowButton"}}})}}});
  return page;
}

json LeftPage(const std::string& text) {
  json page = Page(
      "Esquerda", text, true,
      {{"_Next",
        json::array(
            {{{"target", "."}, {"component", "BookScript_IEndLeft"}, {"call", "_FinishLeft"}}})}});
  page["components"].push_back({{"type", "BookScript_IEndLeft"}});
  return page;
}

TEST_F(WritingTest, TheLeftTextTypesFirstThenTheRightOneThenTheBookUnlocks) {
  Book& book = BareBook();
  // A switched-off right page earlier in the scene (a page not shown) is passed over.
  engine::SceneObject& hidden = Place(RightPage("Escondida", "Nada"));
  hidden.SetActive(false);
  engine::SceneObject& left = Place(LeftPage("Um"));
  engine::SceneObject& right = Place(RightPage("Direita", "Dois"));
  engine::SceneObject* button = right.FindChild("Botao");

  struct Frame {
    std::string left, right;
    bool interactable;
  };
  std::vector<Frame> changes;
  for (int i = 0; i < 60; ++i) {
    Step();
    Frame now{Shown(left), Shown(right), book.interactable};
    if (changes.empty() || now.left != changes.back().left || now.right != changes.back().right ||
        now.interactable != changes.back().interactable)
      changes.push_back(now);
  }
  std::vector<std::string> seen;
  for (const Frame& f : changes)
    seen.push_back(f.left + "|" + f.right + (f.interactable ? " livre" : " preso"));
  EXPECT_EQ(seen, (std::vector<std::string>{"U| preso", "Um| preso", "Um|D preso", "Um|Do preso",
                                            "Um|Doi preso", "Um|Dois preso", "Um|Dois livre"}));
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(Shown(hidden), "Nada");
}

// A spread's only text that is empty ends in its first step, inside the start
// check: the unlock it leads to must stay.
TEST_F(WritingTest, AnEmptyTextThatUnlocksTheBookLeavesItUnlocked) {
  Book& book = BareBook();
  json page = Page(
      "Pagina", "", true,
      {{"_Next",
        json::array(
            {{{"target", "."}, {"component", "BookScript_IEndRight"}, {"call", "_EndRight"}}})}});
  page["components"].push_back({{"type", "BookScript_IEndRight"}});
  Place(page);
  Step(5);
  EXPECT_TRUE(book.interactable);
}

TEST_F(WritingTest, FinishingTheLeftTextWithNoRightPageDoesNothing) {
  Book& book = BareBook();
  engine::SceneObject& left = Place(LeftPage("Só"));
  Step(30);
  EXPECT_EQ(Shown(left), "Só");
  EXPECT_FALSE(book.interactable);
}

// A text goes on in stages: the stage's text is typed after the shown one and
// the stage's own end event replaces the typewriter's.
TEST_F(WritingTest, AnAppendedStageTypesOnAndEndsWithItsOwnEvent) {
  struct Case {
    const char* what;
    std::string append;
    std::string final;
  };
  const Case cases[] = {
      {"a stage with text", " Téo", "Oi Téo"},
      {"an empty stage ends at once, once", "", "Oi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json page = Page("Pagina", "Oi", true,
                     {{"_Next", json::array({{{"target", "Etapa"},
                                              {"component", "BookScript_TexteAppend"},
                                              {"call", "_StartWrite"}}})}});
    page["children"] =
        json::array({{{"name", "Etapa"},
                      {"components", json::array({{{"type", "BookScript_TexteAppend"},
                                                   {"Text2Append", c.append},
                                                   {"TargetScriptTP", "."}}})}}});
    engine::SceneObject& object = Place(page);
    int stageEnds = 0;
    engine::SceneObject* stage = object.FindChild("Etapa");
    stage->GetComponent<BookScript_TexteAppend>()->_Next.AddListener([&] { ++stageEnds; });
    Step(60);
    EXPECT_EQ(Shown(object), c.final);
    EXPECT_EQ(stageEnds, 1);
    // A tap after the end changes nothing.
    Tap(Writer(object));
    EXPECT_EQ(stageEnds, 1);
    rt().DestroyNow(object);
  }
}

TEST_F(WritingTest, AStageIsTypedInTheCurrentLanguageAlsoAfterBeingSwitchedAgain) {
  MountLanguages();
  rt().CreateObject("Idioma").AddComponent<_Language>();
  json page = Page("Pagina", "Oi", true);
  page["children"] = json::array({{{"name", "Etapa"},
                                   {"components", json::array({{{"type", "BookScript_TexteAppend"},
                                                                {"Text2Append", " e o Téo"},
                                                                {"TargetScriptTP", "."}}})}}});
  engine::SceneObject& object = Place(page);
  Step(20);
  ASSERT_EQ(Shown(object), "Oi");
  // Translated at every switch-on, always from the designer's text.
  engine::SceneObject* stage = object.FindChild("Etapa");
  stage->SetActive(false);
  stage->SetActive(true);
  stage->GetComponent<BookScript_TexteAppend>()->_StartWrite();
  Step(60);
  EXPECT_EQ(Shown(object), "Oi and Téo");
}

// Bytes that are not UTF-8 (a lead byte before another lead byte, a sequence
// cut short, stray continuation bytes) type out in one step per character
// and hand over, the label ending on the text with U+FFFD for each bad byte.
TEST_F(WritingTest, TextsThatAreNotUtf8TypeOutAndHandOver) {
  const std::string texts[] = {"\xE2\xE2", "hoop!\xE2\x82", "Oi\xE2\x82 Teo",
                               "\x80\x80"
                               "a",
                               "\xF0\x9F\x98"
                               "A<b>\xE2</b>"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    Typing typing = TypeOut(Page("Pagina", text, true));
    EXPECT_EQ(typing.ends, 1);
    ASSERT_FALSE(typing.shown.empty());
    EXPECT_EQ(typing.shown.back(), engine::utf8::Sanitize(text));
    EXPECT_LE(typing.shown.size(), text.size());
  }
}

}  // namespace
}  // namespace Storybook
