/*
 * Checks how dictionary texts are cut into lines and how _Language uses them to relabel a scene.
 * Line n of one language's text pairs with line n of another's, and a label is translated by
 * finding its current text among the base lines. A change can come from the saved language at
 * scene start or from a later _ChangeLanguage call; when it succeeds it updates the labels, the
 * saved file and the listeners together. The scene tests therefore look at all three, and at
 * DcLanguages, where the imported pairs collect. Labels created at run time take a separate lookup
 * that starts from Portuguese.
 */
#include "game/localisation/language.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/render/text_label.h"
#include "game/localisation/language_dictionary.h"
#include "game/localisation/sc_multi_language_tmp.h"
#include "tests/game/localisation/localisation_fixture.h"

namespace Storybook::testing {
namespace {

using engine::Log;

// Breaks are "\r\n", "\n\r" and "\n", taken from left to right, and empty lines are dropped
// afterwards. In "a\n\r\nb" the pair "\n\r" goes first, the remaining "\n" ends an empty line, and
// a and b are left. Pairing by position depends on these rules, since one line too many would
// shift the phrases after it.
TEST(DictionaryLines, BreaksAndEmptyLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      // A lone carriage return is part of the line, wherever it stands.
      {"a\rb\r", {"a\rb\r"}},
      {"a\r\r\nb", {"a\r", "b"}},
      // "\n\r" is taken before "\r\n" can start at the carriage return.
      {"a\n\r\nb", {"a", "b"}},
      {"a\n\n\rb", {"a", "b"}},
      // Empty lines do not count; blanks and markup belong to the line.
      {"\n\na\n\n\r\n\nb\n\n", {"a", "b"}},
      {" a \n\t\n", {" a ", "\t"}},
      {"<color=#FF0000>Olá</color> <sprite=\"s\" name=\"x\">\n",
       {"<color=#FF0000>Olá</color> <sprite=\"s\" name=\"x\">"}},
      {"", {}},
      {"\r\n\n\r\n", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitDictionaryLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(DictionaryLines, LanguageNamesAreTheResourceNames) {
  EXPECT_EQ(LanguageName(_eLanguage::NaoEscolhido), "NaoEscolhido");
  EXPECT_EQ(LanguageName(_eLanguage::Portugues), "Portugues");
  EXPECT_EQ(LanguageName(_eLanguage::English), "English");
  EXPECT_EQ(LanguageName(_eLanguage::Español), "Español");
  // A value outside the enumerators gives its number as text instead of failing.
  EXPECT_EQ(LanguageName(static_cast<_eLanguage>(7)), "7");
}

// Shared scene for the tests that need labels in several places. changes_ counts the runs of
// _OnChangeLanguage, and hidden_ keeps a direct hold on the switched-off label, because TextOf
// finds active objects only.
class LanguageTest : public LocalisationTest {
 protected:
  // A scene: a label before the dictionary, the dictionary, then a canvas with
  // two labels and a switched-off object with a third.
  void LoadMenu(_eLanguage authored, const std::string& name = "Menu") {
    // authored is captured by value: the scene source keeps the builder, and it must not depend on
    // this call's parameters.
    LoadScene(name, [this, authored](std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
      roots.push_back(Label("Antes", "Sim"));
      auto dictionary = Dictionary(authored);
      // Added before the dictionary is part of a running scene, so the listener also hears the
      // start-up change.
      dictionary->GetComponent<_Language>()->_OnChangeLanguage.AddListener([this] { ++changes_; });
      roots.push_back(std::move(dictionary));
      auto canvas = std::make_unique<engine::SceneObject>("Canvas");
      canvas->AddChild(Label("Titulo", "Olá"));
      canvas->AddChild(Label("Botao", "Ler"));
      auto hidden = Label("Oculto", "Sim");
      hidden->SetActive(false);
      hidden_ = hidden->GetComponent<engine::TextGraphic>();
      canvas->AddChild(std::move(hidden));
      roots.push_back(std::move(canvas));
    });
  }
  // The scene's dictionary; a test without one fails here.
  [[nodiscard]] static _Language& language() {
    // The static reference _ is how the rest of the game reaches the dictionary. Throwing ends the
    // test with a message where a null dereference would crash the whole run.
    _Language* found = _Language::_.Get();
    if (!found) throw std::logic_error("the scene has no _Language");
    return *found;
  }
  // The order is fixed: Antes, Titulo, Botao. In Portuguese that reads Sim, Olá, Ler.
  [[nodiscard]] std::vector<std::string> ShownTexts() {
    return {TextOf("Antes"), TextOf("Canvas/Titulo"), TextOf("Canvas/Botao")};
  }

  int changes_ = 0;
  engine::Ref<engine::TextGraphic> hidden_;
};

TEST_F(LanguageTest, SceneStartsInTheSavedLanguage) {
  WriteThreeDictionaries();
  Save(_eLanguage::English);
  LoadMenu(_eLanguage::NaoEscolhido);

  ASSERT_TRUE(_Language::_);
  // Labels on both sides of the dictionary in the hierarchy are reached.
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Yes", "Hello", "Read"}));
  ASSERT_TRUE(hidden_);
  // The dictionary has "Yes" for this phrase, but a change passes over labels on switched-off
  // objects.
  EXPECT_EQ(hidden_->text(), "Sim");
  EXPECT_EQ(language()._CurrentLanguage, _eLanguage::English);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Saved(), _eLanguage::English);
  EXPECT_EQ(Log::Count("Não existe"), 0);
}

// Covers both ways of already being there: Portuguese saved and authored, and no language chosen
// with nothing saved. In both, the start-up and the explicit call must leave the labels, the
// pairs, the listeners and the file alone.
TEST_F(LanguageTest, ChangingToTheCurrentLanguageDoesNothing) {
  WriteThreeDictionaries();
  struct Case {
    _eLanguage authored;
    bool saved;
  };
  for (const Case c : {Case{_eLanguage::Portugues, true}, Case{_eLanguage::NaoEscolhido, false}}) {
    SCOPED_TRACE(LanguageName(c.authored));
    std::filesystem::remove(SaveFile());
    if (c.saved) Save(c.authored);
    changes_ = 0;
    // Each case adds its scene under its own name, MenuPortugues or MenuNaoEscolhido.
    LoadMenu(c.authored, "Menu" + LanguageName(c.authored));
    // Removed after loading, so that a file found at the end can only have been written by the
    // call below.
    std::filesystem::remove(SaveFile());

    language()._ChangeLanguage(c.authored);

    EXPECT_TRUE(language().DcLanguages.empty());
    EXPECT_EQ(language()._CurrentLanguage, c.authored);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Sim", "Olá", "Ler"}));
    EXPECT_EQ(changes_, 0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  }
}

// An unset scene has no language to map from, yet its labels are authored in Portuguese. The
// change takes Portuguese as the base: "Sim" is found there and becomes "Yes".
TEST_F(LanguageTest, FirstChangeOfAnUnsetSceneStartsFromPortuguese) {
  WriteThreeDictionaries();
  LoadMenu(_eLanguage::NaoEscolhido);

  language()._ChangeLanguage(_eLanguage::English);

  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Yes", "Hello", "Read"}));
  EXPECT_EQ(language()._CurrentLanguage, _eLanguage::English);
  EXPECT_EQ(Saved(), _eLanguage::English);
  EXPECT_EQ(changes_, 1);
}

TEST_F(LanguageTest, SecondChangeMapsFromTheLanguageTheLabelsAreIn) {
  WriteThreeDictionaries();
  Save(_eLanguage::Portugues);
  LoadMenu(_eLanguage::Portugues);
  // Saved and authored language agree, so the start-up imported nothing and the count of pairs
  // below starts from zero.
  ASSERT_TRUE(language().DcLanguages.empty());

  language()._ChangeLanguage(_eLanguage::English);
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Yes", "Hello", "Read"}));
  language()._ChangeLanguage(_eLanguage::Español);

  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Sí", "Hola", "Leer"}));
  // The second import is keyed by the English texts that the labels showed by then, not by the
  // Portuguese they were authored in.
  EXPECT_EQ(language().DcLanguages.at("Hello"), "Hola");
  // Earlier imports stay.
  EXPECT_EQ(language().DcLanguages.at("Olá"), "Hello");
  // Three pairs from Portuguese to English plus three from English to Español, with no key in
  // common.
  EXPECT_EQ(language().DcLanguages.size(), 6u);
  EXPECT_EQ(hidden_->text(), "Sim");
  EXPECT_EQ(Saved(), _eLanguage::Español);
  EXPECT_EQ(changes_, 2);
}

TEST_F(LanguageTest, LinesPairByPositionAfterDroppingEmptyOnes) {
  // Repeated phrases: the import keeps the last pair, the run-time lookup the first.
  WriteDictionary("Portugues", "Olá\r\n\r\nSim\n\rSim\nFim\rx\n");
  // After empty lines are dropped the pairs are Olá/Hello, Sim/Yes, Sim/Yeah and Fim\rx/End\rx.
  // The lone carriage return stays inside its line on both sides.
  WriteDictionary("English", "Hello\nYes\nYeah\nEnd\rx");
  Save(_eLanguage::English);
  LoadMenu(_eLanguage::Portugues);

  // The import overwrites Yes with Yeah for the repeated key, so the label shows the last pair.
  // "Ler" is in neither text and stays as authored.
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Yeah", "Hello", "Ler"}));
  EXPECT_EQ(language().DcLanguages.at("Fim\rx"), "End\rx");
  EXPECT_EQ(language()._AtualizarPalavraCriadaAposAtualizacao("Sim"), "Yes");
  EXPECT_EQ(language()._AtualizarPalavraCriadaAposAtualizacao("Fim\rx"), "End\rx");
  Log::Clear();
  // The lookup compares whole phrases against the Portuguese lines. "Hello" is English and "Olá "
  // has a trailing blank, so both give an empty text, and neither is logged.
  EXPECT_EQ(language()._AtualizarPalavraCriadaAposAtualizacao("Hello"), "");
  EXPECT_EQ(language()._AtualizarPalavraCriadaAposAtualizacao("Olá "), "");
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(LanguageTest, LabelsTheDictionaryCannotServeKeepTheirTexts) {
  WriteThreeDictionaries();
  Save(_eLanguage::English);
  LoadScene("Menu", [](std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
    roots.push_back(Dictionary(_eLanguage::Portugues));
    auto canvas = std::make_unique<engine::SceneObject>("Canvas");
    // The unknown phrase stands before a known one, which shows that a miss does not stop the
    // labels after it.
    canvas->AddChild(Label("Novo", "Texto novo"));
    canvas->AddChild(Label("Titulo", "Olá"));
    auto bare = std::make_unique<engine::SceneObject>("SemTexto");
    bare->AddComponent<Sc_MultiLanguageTMP>();
    canvas->AddChild(std::move(bare));
    roots.push_back(std::move(canvas));
  });

  EXPECT_EQ(TextOf("Canvas/Novo"), "Texto novo");
  EXPECT_EQ(TextOf("Canvas/Titulo"), "Hello");
  // Looks for the whole message, markup included, and gives null when it was not logged; the
  // callers then check which object the entry names.
  auto entry = [](const std::string& message) -> const engine::LogEntry* {
    for (const engine::LogEntry& e : Log::Entries())
      if (e.message == message) return &e;
    return nullptr;
  };
  // The language named is the one the labels were in.
  const engine::LogEntry* missing =
      entry("<color=#ECE83B>Portugues</color>:Não existe a palavra base no dicionario:Texto novo");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->context, "Canvas/Novo");
  const engine::LogEntry* noLabel = entry("Não existe um TMP aqui");
  ASSERT_NE(noLabel, nullptr);
  EXPECT_EQ(noLabel->context, "Canvas/SemTexto");
  // Labels that could not be served do not undo the change: the language still counts as chosen.
  EXPECT_EQ(Saved(), _eLanguage::English);
}

TEST_F(LanguageTest, RunTimeLabelsAreTranslatedFromPortugueseWhenSwitchedOn) {
  WriteThreeDictionaries();
  Save(_eLanguage::Español);
  LoadMenu(_eLanguage::Portugues);
  engine::SceneObject& canvas = *rt().FindObject("Canvas");

  // Adopted after the start-up change is over, so that change cannot have reached these three. The
  // flagged ones translate themselves while being adopted, with no frame in between, and the
  // unflagged one keeps its text.
  rt().Adopt(Label("Pergunta", "Ler", true), &canvas);
  rt().Adopt(Label("Livre", "Texto livre", true), &canvas);
  rt().Adopt(Label("Fixo", "Ler", false), &canvas);

  EXPECT_EQ(TextOf("Canvas/Pergunta"), "Leer");
  // Not a Portuguese phrase: the lookup's empty text is shown as it is.
  EXPECT_EQ(TextOf("Canvas/Livre"), "");
  EXPECT_EQ(TextOf("Canvas/Fixo"), "Ler");
}

TEST_F(LanguageTest, RunTimeLabelOfASceneWithoutLanguageStaysPortuguese) {
  WriteThreeDictionaries();
  LoadMenu(_eLanguage::NaoEscolhido);
  Log::Clear();

  rt().Adopt(Label("Pergunta", "Ler", true), rt().FindObject("Canvas"));

  // With no language chosen there is nothing to translate into, so the phrase stays; an empty text
  // here would mean that the lookup had run and missed.
  EXPECT_EQ(TextOf("Canvas/Pergunta"), "Ler");
  EXPECT_TRUE(Log::Entries().empty());
}

// Dictionary texts that cannot be paired: a message with the language (and the
// line counts), and the scene stays as it was — nothing relabelled, saved or run.
TEST_F(LanguageTest, UnpairableDictionaryChangesNothing) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> texts;
    _eLanguage authored;
    std::optional<_eLanguage> saved;
    std::optional<_eLanguage> target;  // none: only the start-up change
    std::string message;
  };
  // In "target shorter" the English text has three breaks but only two lines that count, hence 2
  // against 3. In "base missing" the scene is unset, so Portuguese is the base, and its text is
  // the one not found.
  const std::vector<Case> cases = {
      {"target missing",
       {{"Portugues", "Olá\nLer\nSim\n"}, {"English", "Hello\nRead\nYes\n"}},
       _eLanguage::Portugues,
       _eLanguage::Portugues,
       _eLanguage::Español,
       "Dicionário não encontrado: Languages/Español (idioma Español)"},
      {"base missing",
       {{"English", "Hello\nRead\nYes\n"}},
       _eLanguage::NaoEscolhido,
       std::nullopt,
       _eLanguage::English,
       "Dicionário não encontrado: Languages/Portugues (idioma Portugues)"},
      {"target shorter",
       {{"Portugues", "Olá\nLer\nSim\n"}, {"English", "Hello\n\nRead\n"}},
       _eLanguage::Portugues,
       _eLanguage::Portugues,
       _eLanguage::English,
       "Dicionário incompleto: English tem 2 linhas e Portugues tem 3"},
      // Nothing saved yet in a scene authored in another language: the start-up
      // asks for no language, the normal first run, so it does nothing quietly.
      {"no language saved",
       {{"Portugues", "Olá\nLer\nSim\n"}, {"English", "Hello\nRead\nYes\n"}},
       _eLanguage::English,
       std::nullopt,
       std::nullopt,
       "Dicionário"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the texts of the case before, which would otherwise stand in for a dictionary meant
    // to be missing.
    std::filesystem::remove_all(content_ / "Languages");
    for (const auto& [language, text] : c.texts) WriteDictionary(language, text);
    std::filesystem::remove(SaveFile());
    if (c.saved) Save(*c.saved);
    changes_ = 0;
    Log::Clear();
    LoadMenu(c.authored, "Menu " + c.name);
    // Loading alone must not create the file when no language was saved; this has to be checked
    // before the file is removed below.
    if (!c.saved) {
      EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    }
    // Whatever was saved before is not written again.
    std::filesystem::remove(SaveFile());
    if (c.target) language()._ChangeLanguage(*c.target);

    // Exactly one message: the failed change reports once and does not go on to a message for each
    // label. The last case expects none.
    EXPECT_EQ(Log::Count(c.message), c.name == "no language saved" ? 0 : 1);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Sim", "Olá", "Ler"}));
    EXPECT_TRUE(language().DcLanguages.empty());
    EXPECT_EQ(changes_, 0);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  }
}

TEST_F(LanguageTest, RunTimeLookupInAShortTextKeepsThePhrase) {
  WriteDictionary("Portugues", "Olá\nLer\nSim\n");
  WriteDictionary("English", "Hello\nRead\nYes\n");
  Save(_eLanguage::English);
  LoadMenu(_eLanguage::Portugues);
  // Shortened only after the scene has started with complete texts. The lookup reads the
  // dictionary again at each call, so it meets the one-line version.
  WriteDictionary("English", "Hello\n");
  Log::Clear();

  // "Olá" is the first line and still has a partner, but 1 line against 3 makes the pairing
  // unreliable as a whole, so the phrase comes back unchanged.
  EXPECT_EQ(language()._AtualizarPalavraCriadaAposAtualizacao("Olá"), "Olá");
  EXPECT_EQ(Log::Count("Dicionário incompleto: English tem 1 linhas e Portugues tem 3"), 1);
}

}  // namespace
}  // namespace Storybook::testing
