// Decisions: preparing the answer cards, choosing one (the answer typed where
// the marker was, the points added to the stored total), the drop target,
// and the ending the total chooses.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/object_template.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_space.h"
#include "game/localisation/language.h"
#include "game/localisation/language_save_shape.h"
#include "game/storybook/book.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/book_script_i_option_target_tp.h"
#include "game/storybook/book_script_option_base.h"
#include "game/storybook/sc_writing_tp.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/content_fixture.h"

namespace Storybook {
namespace {

using engine::Log;
using nlohmann::json;

// The rich-text tag a page text carries at the spot where the chosen answer goes. Tests append it
// to the page text and later expect it gone, with the answer's letters in its place.
const std::string kMarker = "<sprite=\"RetBTMP\" name=\"RetB\">";
// Seconds per frame, 1/16. The value is exact in binary, so adding up many frames brings in no
// rounding error.
constexpr double kTick = 0.0625;

// A page text typed one character per frame; more typewriter fields may be given.
json Page(const std::string& name, const std::string& text, json typewriter = json::object()) {
  // The caller's fields arrive by value, so these writes change a local copy. They come last and
  // win over fields of the same name; other fields, such as _Next, pass through untouched.
  typewriter["type"] = "Sc_WritingTP";
  typewriter["StartOnInit"] = true;
  typewriter["_LetterTime"] = 0;
  return {{"name", name},
          {"components", json::array({{{"type", "RichTextLabel"}, {"text", text}}, typewriter})}};
}

// An answer card with a title label.
json Card(const std::string& name, int points, bool active) {
  // The answer text is built from the points, so a card worth 1 types "resposta 1". The title
  // starts as "?", which lets a test tell a card that was never renamed from one that was
  // prepared.
  return {{"name", name},
          {"active", active},
          {"rect", {{"size", {200, 100}}}},
          {"components", json::array({{{"type", "Image"}},
                                      {{"type", "BookScript_ClickOptions"},
                                       {"_PointValueDecision", points},
                                       {"_MyText", "resposta " + std::to_string(points)}}})},
          {"children",
           json::array({{{"name", "Titulo"},
                         {"components", json::array({{{"type", "TextLabel"}, {"text", "?"}}})}}})}};
}

// A canvas holding the given objects.
json Canvas(std::vector<json> children) {
  return {{"name", "Canvas"},
          {"rect", {{"size", {1280, 720}}}},
          {"components", json::array({{{"type", "Canvas"}}})},
          {"children", children}};
}

// One entry of an event list such as _Next or NextTextToWrite. The target is named from below the
// scene's root, so it is "Opcoes" here, while Find() needs "Canvas/Opcoes".
json Call(const std::string& target, const std::string& component, const std::string& operation) {
  return {{"target", target}, {"component", component}, {"call", operation}};
}

// Each test describes a scene as JSON, loads it under a chosen name, steps frames by hand and
// calls the pointer handlers directly. The scene's name is part of the test data, because some
// names set the stored total back to 0.
class DecisionTest : public testsupport::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    scenes_ = &UseCodeScenes();
  }

  // Loads a scene of one root built from a content entry (references
  // relative to that root).
  void LoadScene(const std::string& name, const json& root) {
    // Name and root are captured by copy because the scene source keeps this builder after
    // LoadScene() has returned, when the caller's JSON may be gone.
    scenes_->Add(name, [name, root](std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
      auto tree =
          engine::SceneBuilder::BuildTemplate(engine::ObjectTemplate("scenes/" + name, root));
      // A tree that does not build is recorded as a failure and left out of the roots, so no null
      // root reaches the runtime.
      EXPECT_TRUE(tree) << "the scene " << name << " does not build";
      if (tree) roots.push_back(std::move(tree));
    });
    ASSERT_TRUE(rt().LoadScene(name));
    // LoadScene() leaves the load pending; applying it here puts the scene in place before the
    // test's first Step(). A failed ASSERT in this helper leaves the helper alone, and the calling
    // test goes on.
    ASSERT_TRUE(rt().ApplyPendingLoad());
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }
  // The path starts with the root's own name. A missing object fails the test but still yields a
  // valid reference, to a shared dummy, so the caller can carry on to its next check.
  engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* found = rt().activeScene().Find(path);
    EXPECT_TRUE(found) << path;
    static engine::SceneObject none("nada");
    return found ? *found : none;
  }
  // The path must lead to an object that carries the card component, since the result is
  // dereferenced without a check.
  BookScript_ClickOptions& CardAt(const std::string& path) {
    return *Find(path).GetComponent<BookScript_ClickOptions>();
  }
  // Asks for the base class TextGraphic, so the same helper reads a page's RichTextLabel and a
  // card's TextLabel. Without a label it returns a placeholder text, which makes a failed
  // comparison easy to read.
  std::string Shown(const std::string& path) {
    engine::TextGraphic* label = Find(path).GetComponent<engine::TextGraphic>();
    return label ? label->text() : "<sem texto>";
  }
  // Press and release with the same event data, so the card does not move and no frame passes in
  // between. Whatever a test checks right after a tap was done inside the release itself.
  static void Tap(BookScript_ClickOptions& card) {
    engine::PointerEventData data;
    card.OnPointerDown(data);
    card.OnPointerUp(data);
  }
  // A missing key reads as 0, the same as a stored 0. A test that must tell the two apart has to
  // pass another default.
  static int Total() { return engine::Preferences::GetInt("Decisions", 0); }

  // Borrowed from the base fixture, which hands it out by reference; not to be deleted here.
  testsupport::CodeSceneSource* scenes_ = nullptr;
};

// The decision of the first basketball book, with the content's answer cards.
TEST_F(DecisionTest, ATappedCardTypesItsAnswerWhereTheMarkerWasAndAddsItsPoints) {
  MountContent(STORYBOOK_ASSETS_DIR);
  // A leftover total that makes the reset visible: with it the first choice ends at 1, without it
  // at 6.
  engine::Preferences::SetInt("Decisions", 5);
  // The cards start switched off. The page's _Next calls _ActiveAnswer once its text has been
  // typed, and that call titles and shows them.
  json page =
      Page("Pagina", "Nina resolveu " + kMarker,
           {{"_Next", json::array({Call("Opcoes", "BookScript_OptionBase", "_ActiveAnswer")})}});
  json options = {
      {"name", "Opcoes"},
      {"components",
       json::array({{{"type", "BookScript_OptionBase"},
                     {"Answer_1_Title", "Chamar o Téo"},
                     {"Answer_1_TextAppend", "chamar o Téo para jogar com ela."},
                     {"Answer_2_Title", "Jogar sozinha"},
                     {"Answer_2_TextAppend", "jogar sozinha, sem chamar ninguém."},
                     {"NextTextToWrite",
                      json::array({Call("Seguir", "BookScript_ShowButton", "_ShowButton")})}}})}};
  json next = {{"name", "Seguir"},
               {"active", false},
               {"components", json::array({{{"type", "BookScript_ShowButton"}}})}};
  json first = {{"template", "templates/answer_card"},
                {"name", "Resposta1"},
                {"overrides", json::array({{{"path", "."},
                                            {"component", "BookScript_ClickOptions"},
                                            {"_PointValueDecision", 1}}})}};
  json second = {
      {"template", "templates/answer_card"},
      {"name", "Resposta2"},
      {"overrides",
       json::array(
           {{{"path", "."}, {"component", "Image"}, {"sprite", "pictures/ui/answer_card_alt"}},
            {{"path", "."},
             {"component", "BookScript_ClickOptions"},
             {"_PointValueDecision", -1}}})}};
  LoadScene("Basquete_Book_1", Canvas({page, options, next, first, second}));

  // At one character a frame, five frames are still inside the 14 characters of "Nina resolveu ",
  // so _Next cannot have run yet. The next 40 frames take the page to its end.
  Step(5);
  ASSERT_FALSE(Find("Canvas/Resposta1").activeSelf());
  Step(40);
  ASSERT_EQ(Shown("Canvas/Pagina"), "Nina resolveu " + kMarker);
  ASSERT_TRUE(Find("Canvas/Resposta1").activeSelf());
  ASSERT_TRUE(Find("Canvas/Resposta2").activeSelf());
  EXPECT_EQ(Shown("Canvas/Resposta1/Titulo"), "Chamar o Téo");
  EXPECT_EQ(Shown("Canvas/Resposta2/Titulo"), "Jogar sozinha");
  EXPECT_EQ(Total(), 0) << "the first book scene of a story starts the total again";

  int chosen = 0;
  CardAt("Canvas/Resposta1")._AddToButton.AddListener([&] { ++chosen; });
  Tap(CardAt("Canvas/Resposta1"));
  EXPECT_FALSE(Find("Canvas/Resposta1").activeSelf());
  EXPECT_FALSE(Find("Canvas/Resposta2").activeSelf());
  // The marker is replaced and the first letter of the answer typed within the release, before
  // another frame runs.
  EXPECT_EQ(Shown("Canvas/Pagina"), "Nina resolveu c");
  EXPECT_EQ(Total(), 1);
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(Find("Canvas/Seguir").activeSelf());

  // The answer has 32 characters and one is already shown, so 60 frames are more than enough for
  // the other 31 and for the call that shows Seguir.
  Step(60);
  EXPECT_EQ(Shown("Canvas/Pagina"), "Nina resolveu chamar o Téo para jogar com ela.");
  EXPECT_TRUE(Find("Canvas/Seguir").activeSelf()) << "the decision's next text follows the answer";
  EXPECT_EQ(Total(), 1);
  EXPECT_FALSE(Log::Contains("expected")) << "content errors in the answer card";
}

TEST_F(DecisionTest, EveryChoiceAddsItsPointsToTheStoredTotal) {
  struct Case {
    // False means the key is deleted first, to show that a missing total counts as 0; "before"
    // then serves the trace text alone.
    bool stored;
    int before;
    int points;
    int after;
  };
  // The last two rows are the limits: INT_MAX + 1 stays INT_MAX and INT_MIN - 1 stays INT_MIN, so
  // the sum is clamped and does not wrap round to the other sign.
  const Case cases[] = {
      {false, 0, 1, 1},
      {true, 3, -1, 2},
      {true, -2, 0, -2},
      {true, INT_MAX, 1, INT_MAX},
      {true, INT_MIN, -1, INT_MIN},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.points));
    if (c.stored)
      engine::Preferences::SetInt("Decisions", c.before);
    else
      engine::Preferences::DeleteKey("Decisions");
    // A new name for each case, of a kind that leaves the total alone. If it were reset, the case
    // 3 + -1 would end at -1 and not at 2.
    LoadScene("Historia_Book_2_" + std::to_string(n++) + "C",
              Canvas({Page("Pagina", "Ela " + kMarker), Card("Resposta", c.points, true)}));
    // Lets the page get as far as its marker; a release with no marker shown would add nothing.
    Step(10);
    Tap(CardAt("Canvas/Resposta"));
    // Written through to the store's file at once.
    engine::Preferences::Close();
    // The odd default is none of the expected totals, so a key that was not written cannot pass
    // for a right answer.
    EXPECT_EQ(engine::Preferences::GetInt("Decisions", 12345), c.after);
  }
}

TEST_F(DecisionTest, TheFirstBookSceneOfAStoryStartsTheTotalAgain) {
  struct Case {
    const char* scene;
    int total;
  };
  // Book 11 starts the total again just as book 1 does, while 2, 4A and 4B keep the 7. No card is
  // tapped, so the card's own point must not show up either.
  const Case cases[] = {{"Basquete_Book_1", 0},
                        {"Runner_Book_11", 0},
                        {"Basquete_Book_4A", 7},
                        {"Basquete_Book_4B", 7},
                        {"Veduvad_Book_2", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Set again for every case, because the case before may have left 0 behind.
    engine::Preferences::SetInt("Decisions", 7);
    LoadScene(c.scene, Canvas({Card("Resposta", 1, true)}));
    Step();
    EXPECT_EQ(Total(), c.total);
  }
}

TEST_F(DecisionTest, AReleaseWithNoMarkerShownOnlyPutsTheCardBack) {
  engine::Preferences::SetInt("Decisions", 2);
  json card = Card("Resposta", 1, true);
  LoadScene("Historia_Book_2", Canvas({Page("Pagina", "Sem marca"), card}));
  Step(20);
  BookScript_ClickOptions& answer = CardAt("Canvas/Resposta");
  // A copy taken before the press, to compare with after the card has been moved and let go.
  engine::Vec3 start = answer.transform().position();
  int chosen = 0;
  answer._AddToButton.AddListener([&] { ++chosen; });

  engine::PointerEventData data;
  answer.OnPointerDown(data);
  data.position = {40, 30};
  answer.OnPointerMove(data);
  answer.OnPointerUp(data);

  EXPECT_EQ(answer.transform().position(), start);
  EXPECT_TRUE(Find("Canvas/Resposta").activeSelf());
  EXPECT_EQ(Shown("Canvas/Pagina"), "Sem marca");
  EXPECT_EQ(Total(), 2);
  EXPECT_EQ(chosen, 0);
}

// The card stays under the finger while dragged; while it is dragged, a
// release on the drop target types its answer there.
TEST_F(DecisionTest, ADraggedCardFollowsTheFingerAndFeedsTheDropTarget) {
  // The drop target sits on the same object as the typewriter. The text has no marker, so a
  // dropped answer is added at its end: "Alvo" becomes "Alvoresposta 1".
  json target = Page("Alvo", "Alvo");
  target["components"].push_back({{"type", "BookScript_IOptionTargetTP"}});
  LoadScene("Historia_Book_2", Canvas({target, Card("Resposta", 1, true)}));
  Step(20);
  BookScript_ClickOptions& card = CardAt("Canvas/Resposta");
  auto& drop = *Find("Canvas/Alvo").GetComponent<BookScript_IOptionTargetTP>();
  engine::Vec3 start = card.transform().position();

  engine::PointerEventData data;
  drop.OnPointerUp(data);  // no card dragged: nothing
  Step(10);
  EXPECT_EQ(Shown("Canvas/Alvo"), "Alvo");

  card.OnPointerDown(data);
  for (engine::Vec2 finger : {engine::Vec2{100, 120}, engine::Vec2{900, 500}}) {
    data.position = finger;
    card.OnDrag(data);
    EXPECT_TRUE(engine::RectContainsScreenPoint(card.transform(), finger));
  }
  EXPECT_TRUE(card._DraggingObj == &card);
  // The target must get its release before the card gets its own, because the card's release
  // clears _DraggingObj and the target would then find nothing to type.
  drop.OnPointerUp(data);
  Step(30);
  EXPECT_EQ(Shown("Canvas/Alvo"), "Alvoresposta 1");

  card.OnPointerUp(data);
  EXPECT_EQ(card.transform().position(), start);
  EXPECT_FALSE(card._DraggingObj);
}

// Page templates are switched-off objects of the scene in this engine: their
// cards are no part of a decision and are never shown or renamed.
TEST_F(DecisionTest, TheCardsOfPageTemplatesAreLeftAlone) {
  json options = {{"name", "Opcoes"},
                  {"components", json::array({{{"type", "BookScript_OptionBase"},
                                               {"Answer_1_Title", "Um"},
                                               {"Answer_2_Title", "Dois"}}})}};
  // These cards are switched off just like the real ones below; what sets them apart is the
  // switched-off parent. They also come first in the canvas, so a search that ignored the parent
  // would meet them before the real cards.
  json templates = {
      {"name", "Modelos"},
      {"active", false},
      {"children",
       json::array({{{"name", "Modelo"},
                     {"children", json::array({Card("A", 1, false), Card("B", -1, false)})}}})}};
  LoadScene("Historia_Book_2", Canvas({templates, options, Card("Resposta1", 1, false),
                                       Card("Resposta2", -1, false)}));
  Step();
  Find("Canvas/Opcoes").GetComponent<BookScript_OptionBase>()->_ActiveAnswer();

  EXPECT_TRUE(Find("Canvas/Resposta1").activeSelf());
  EXPECT_TRUE(Find("Canvas/Resposta2").activeSelf());
  EXPECT_EQ(Shown("Canvas/Resposta1/Titulo"), "Um");
  EXPECT_EQ(Shown("Canvas/Resposta2/Titulo"), "Dois");
  EXPECT_FALSE(Find("Canvas/Modelos/Modelo/A").activeSelf());
  EXPECT_EQ(Shown("Canvas/Modelos/Modelo/A/Titulo"), "?");
}

TEST_F(DecisionTest, AnswersAreShownInTheCurrentLanguage) {
  WriteContent("Languages/Portugues.txt", "Chamar o Téo\nchamar o Téo para jogar com ela.\n");
  WriteContent("Languages/English.txt", "Invite Téo\nto invite Téo to play with her.\n");
  WriteContent("Languages/Español.txt", "Invitar a Téo\ninvitar a Téo a jugar con ella.\n");
  MountContent();
  // Saved before the scene loads. The scene's own _Language says Portugues, yet the answers come
  // out in English, so the saved choice wins.
  _SaveLoadSystemCore::_Save(_eLanguage::English, _Language::_CAMINHO);
  json language = {
      {"name", "Idioma"},
      {"components", json::array({{{"type", "_Language"}, {"_CurrentLanguage", "Portugues"}}})}};
  json options = {{"name", "Opcoes"},
                  {"components",
                   json::array({{{"type", "BookScript_OptionBase"},
                                 {"Answer_1_Title", "Chamar o Téo"},
                                 {"Answer_1_TextAppend", "chamar o Téo para jogar com ela."},
                                 {"Answer_2_Title", "Jogar sozinha"},
                                 {"Answer_2_TextAppend", "jogar sozinha, sem chamar ninguém."}}})}};
  LoadScene("Historia_Book_2",
            Canvas({language, options, Card("Resposta1", 1, false), Card("Resposta2", -1, false)}));
  Step();
  // Drops messages from loading, so the count below covers the preparation alone: two missing
  // phrases, the second card's title and its answer, give 2.
  Log::Clear();
  Find("Canvas/Opcoes").GetComponent<BookScript_OptionBase>()->_ActiveAnswer();

  EXPECT_EQ(Shown("Canvas/Resposta1/Titulo"), "Invite Téo");
  EXPECT_EQ(CardAt("Canvas/Resposta1")._MyText, "to invite Téo to play with her.");
  // Phrases the dictionary lacks stay in Portuguese rather than vanish.
  EXPECT_EQ(Shown("Canvas/Resposta2/Titulo"), "Jogar sozinha");
  EXPECT_EQ(CardAt("Canvas/Resposta2")._MyText, "jogar sozinha, sem chamar ninguém.");
  EXPECT_EQ(Log::Count("Texto sem tradução no dicionario"), 2);
}

TEST_F(DecisionTest, PreparingWithoutTwoCardsIsReported) {
  json options = {
      {"name", "Opcoes"},
      {"components", json::array({{{"type", "BookScript_OptionBase"}, {"Answer_1_Title", "Só"}}})}};
  // With a single card the decision is reported, but that card is still titled and shown.
  LoadScene("Historia_Book_2", Canvas({options, Card("Resposta1", 1, false)}));
  Step();
  Find("Canvas/Opcoes").GetComponent<BookScript_OptionBase>()->_ActiveAnswer();
  EXPECT_TRUE(Log::Contains("precisa de duas respostas"));
  EXPECT_TRUE(Find("Canvas/Resposta1").activeSelf());
  EXPECT_EQ(Shown("Canvas/Resposta1/Titulo"), "Só");
}

// --- Endings ---------------------------------------------------------------

// Choices made in book scenes one after the other, then the ending scene.
TEST_F(DecisionTest, TheTotalChoosesTheEndingAndATieTakesEndingB) {
  struct Case {
    const char* what;
    std::vector<int> choices;
    std::vector<std::string> pages;
  };
  // Ending A needs a total above 0. Two choices of +1 give 2 and add A0; +1 then -1 gives 0 and,
  // like -1 or no choice, adds B0 and B1. The endings differ in length as well as in names.
  const std::vector<Case> cases = {
      {"no decision taken", {}, {"P0", "P1", "B0", "B1"}},
      {"+1 then -1 ties", {1, -1}, {"P0", "P1", "B0", "B1"}},
      {"two times +1", {1, 1}, {"P0", "P1", "A0"}},
      {"a single -1", {-1}, {"P0", "P1", "B0", "B1"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Preferences::DeleteKey("Decisions");
    for (int points : c.choices) {
      // The counter runs on across cases, so every scene name is new. None of these names resets
      // the total, which lets the choices of one case add up from scene to scene.
      LoadScene("Historia_Book_3_" + std::to_string(n++) + "C",
                Canvas({Page("Pagina", "E " + kMarker), Card("Resposta", points, true)}));
      Step(10);
      Tap(CardAt("Canvas/Resposta"));
    }
    json pages = {{"name", "Paginas"},
                  {"active", false},
                  {"children", json::array({{{"name", "P0"}},
                                            {{"name", "P1"}},
                                            {{"name", "A0"}},
                                            {{"name", "B0"}},
                                            {{"name", "B1"}}})}};
    // The book starts with the two common pages, and the selector on the same object appends the
    // pages of the chosen ending when it starts.
    json book = {
        {"name", "Livro"},
        {"components", json::array({{{"type", "Book"}, {"bookPages", {"Paginas/P0", "Paginas/P1"}}},
                                    {{"type", "BookRunner_SelectEndBooks"},
                                     {"Book_here", "Livro"},
                                     {"BookPages_EndA", {"Paginas/A0"}},
                                     {"BookPages_EndB", {"Paginas/B0", "Paginas/B1"}},
                                     {"StartOnInit", true}}})}};
    json scene = Canvas({pages, book});
    LoadScene("Historia_Book_4_" + std::to_string(n++) + "C", scene);
    Step();
    Book* shown = Book::_.Get();
    ASSERT_TRUE(shown);
    std::vector<std::string> names;
    // An empty page slot becomes a visible name, so a reference that did not resolve shows up in
    // the comparison and is not dereferenced.
    for (const auto& p : shown->bookPages) names.push_back(p ? p->name() : "<nada>");
    EXPECT_EQ(names, c.pages);
    // Adding the ending's pages must not move the reader from the first spread.
    EXPECT_EQ(shown->currentPage, 0);
  }
}

}  // namespace
}  // namespace Storybook
