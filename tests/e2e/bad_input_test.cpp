// Damaged saves, damaged content and bad scripts as a parent or a maintainer
// meets them in the real executable: a clear message, a safe default, nothing
// already saved lost, and no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/nrbf.h"
#include "engine/prefs/preferences.h"
#include "game/games/runner/runner_save_shape.h"
#include "game/localisation/language_save_shape.h"
#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Damages one kind of input at a time, runs the real executable on it, and checks the exit status,
// the message and often what is left on disk. Play writes its steps to a script file and
// PlayShipped picks a script from the real content; both go through Run, which adds the data
// folder, a fixed seed and the screenshot folder. Once a test has called Assets(), Run also passes
// that private copy of the content, so damage never touches the real one. Tests that plant a save
// for each case call FreshData first, so that no case inherits files from the one before.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating means a shorter text leaves no tail of the longer one it replaces, and binary mode
// keeps the bytes exact for later comparison. The stream is a temporary that closes at the end of
// the statement, so the file is complete before the executable starts.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Bytes that are no JSON and no save: a fixed seed keeps the case repeatable.
std::string RandomBytes(std::size_t count) {
  std::mt19937 random(7);
  // The byte 0xff never occurs in valid UTF-8, so the result cannot parse as JSON whatever the
  // generator adds after it.
  std::string bytes(1, '\xff');
  while (bytes.size() < count) bytes += static_cast<char>(random() & 0xff);
  return bytes;
}

// With the default names this is a language save like the program's own. Other names give bytes
// that are still well formed but describe a different class, which tests the check on content
// rather than on format.
std::string LanguageSave(int32_t value, std::string_view className = "_eLanguage",
                         std::string_view member = "value__") {
  return engine::WriteSingleInt32Class(className, member, value,
                                       Storybook::_SaveLoadSystemCore::LibraryName);
}

// The number stored when English is chosen, as the language save test reads it back after tapping
// through the choice.
constexpr int32_t kEnglish = 2;

class BadInputTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-bad-input-data");
    work_ = testsupport::MakeTempFolder("storybook-bad-input-work");
  }
  // assets_ stays empty in tests that never asked for a copy, hence the check. The error code
  // keeps a failed removal from throwing, so the remaining folders are still tried.
  void TearDown() override {
    for (const fs::path& folder : {data_, work_, assets_}) {
      std::error_code ignored;
      if (!folder.empty()) fs::remove_all(folder, ignored);
    }
  }
  // A copy of the real content that the test may damage; runs use it from then on.
  const fs::path& Assets() {
    // Copied on the first call only. Later calls return the same folder with the damage done so
    // far, so a loop over cases must rewrite the file it damages each time.
    if (assets_.empty()) {
      assets_ = testsupport::MakeTempFolder("storybook-bad-input-assets");
      fs::copy(STORYBOOK_ASSETS_DIR, assets_, fs::copy_options::recursive);
    }
    return assets_;
  }
  // Starts over with an empty data folder.
  void FreshData() {
    // Removing the whole folder also clears damaged stores that were set aside, which lets every
    // case expect the same suffix number 1.
    fs::remove_all(data_);
    fs::create_directories(data_);
  }
  testsupport::AppRun Run(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", data_.string(), "--seed", "1",
                             "--screenshots", (work_ / "shots").string()});
    // Without a copy the option is left out and the executable uses its usual content.
    if (!assets_.empty()) args.insert(args.end(), {"--assets", assets_.string()});
    return testsupport::RunApp(STORYBOOK_BINARY, args);
  }
  // Each call overwrites the same script.json. It lies in the work folder, so FreshData does not
  // remove it and it never mixes with the saves under test.
  testsupport::AppRun Play(const json& steps, std::vector<std::string> args = {}) {
    fs::path file = work_ / "script.json";
    WriteBytes(file, json{{"steps", steps}}.dump());
    args.insert(args.end(), {"--script", file.string()});
    return Run(args);
  }
  // The script comes from the real content even when the run itself uses the damaged copy.
  testsupport::AppRun PlayShipped(const std::string& script) {
    return Run({"--script", (fs::path(STORYBOOK_ASSETS_DIR) / "scripts" / script).string()});
  }
  fs::path data_, work_, assets_;
};

bool Has(const testsupport::AppRun& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

// The language choice is on screen and the start-up check did not move on.
const json kChoiceShown = json::parse(R"js([
  {"frames": 3},
  {"expect": {"scene": "Inicio"}},
  {"expect": {"object": "CV_IdiomaPickScript/Escolha/Botoes/English", "active": true}},
  {"wait": 1},
  {"expect": {"scene": "Inicio"}}
])js");

TEST_F(BadInputTest, ADamagedPreferenceStoreIsKeptAsideAndTheVolumesStartFromTheirDefaults) {
  // The first two cases do not parse at all. The last two are valid JSON of the wrong shape: in
  // the final one "Musica" is a good integer, but the 2.5 beside it condemns the whole store.
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"truncated JSON", R"({"Musica": 20, "Decisions": 3, "Narr)", "it is not valid JSON"},
      {"random bytes", RandomBytes(300), "it is not valid JSON"},
      {"a JSON array", R"([20, 3])", "the top level is not a JSON object"},
      {"a value that is not an integer", R"({"Musica": 20, "Decisions": 2.5})",
       "the value of \"Decisions\" is not an integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshData();
    const fs::path store = data_ / engine::Preferences::kFileName;
    WriteBytes(store, c.bytes);
    testsupport::AppRun run = Run({"--frames", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, store.string() + " is damaged (" + c.reason)) << run.output;

    // Appending with += extends the file name itself, while / would have made a folder below it.
    // The result is the store's name, the damaged suffix and then 1.
    fs::path aside = store;
    aside += std::string(engine::PreferenceStore::kDamagedSuffix) + "1";
    EXPECT_TRUE(Has(run, "kept it as " + aside.string())) << run.output;
    EXPECT_EQ(ReadBytes(aside), c.bytes) << "the damaged store must be kept as it was";

    // Opened after the executable has ended, so it reads what was really written. The fallback of
    // -1 tells an absent volume from a stored 50, and since two cases held "Musica" as 20, finding
    // 50 shows that nothing was salvaged from them.
    engine::PreferenceStore reopened(store);
    for (const char* volume : {"EfeitosSonoros", "Narracao", "Musica"})
      EXPECT_EQ(reopened.GetInt(volume, -1), 50) << volume;
    EXPECT_FALSE(reopened.HasKey("Decisions")) << "the new store starts empty";
  }
}

TEST_F(BadInputTest, ADamagedLanguageSaveShowsTheChoiceAndIsOnlyReplacedByANewChoice) {
  const std::string valid = LanguageSave(kEnglish);
  // The first two cases are unreadable. The last two are well-formed saves that must be refused
  // for what they hold: a different class, and the number 7, which is no known language.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"random bytes", RandomBytes(120)},
      {"another class", LanguageSave(kEnglish, "Runner_PlayerData", "Folhas")},
      {"an unknown language", LanguageSave(7)},
  };
  const fs::path save = data_ / "SysLanguage.dat";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshData();
    WriteBytes(save, c.bytes);
    testsupport::AppRun run = Play(kChoiceShown);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, "Arquivo de save inválido em " + save.string())) << run.output;
    EXPECT_EQ(ReadBytes(save), c.bytes) << "the damaged save was overwritten without a choice";
    // A scene authored in a language of its own is not a new choice either.
    testsupport::AppRun list = Run({"--scene", "StageSelect", "--frames", "10"});
    ASSERT_EQ(list.exitCode, 0) << list.output;
    EXPECT_EQ(ReadBytes(save), c.bytes) << "the stage list overwrote the damaged save";

    // Choosing English saves the new choice over it.
    testsupport::AppRun chosen = PlayShipped("first_launch.json");
    ASSERT_EQ(chosen.exitCode, 0) << chosen.output;
    // FreshData runs only at the top of the loop, so the damaged save was still there when this
    // launch began. Reading English here shows that a choice replaces it.
    EXPECT_EQ(engine::ReadSingleInt32Class(ReadBytes(save), "_eLanguage", "value__").value,
              kEnglish);
  }
}

TEST_F(BadInputTest, AMissingOrShortDictionaryLeavesTheLabelsInPortuguese) {
  const fs::path languages = Assets() / "Languages";
  // Counts the lines that hold text, because the expected message quotes this number. In a file
  // with Windows line ends getline leaves a lone "\r" on a blank line, which must not count.
  std::size_t portugueseLines = 0;
  {
    std::ifstream in(languages / "Portugues.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line != "\r") ++portugueseLines;
  }
  // Read before the loop because the first case deletes the file, and the second cuts its five
  // lines from this text.
  const std::string english = ReadBytes(languages / "English.txt");
  const struct {
    const char* what;
    bool removed;
    std::string message;
  } cases[] = {
      {"removed", true, "Dicionário não encontrado: Languages/English (idioma English)"},
      {"cut short", false,
       "Dicionário incompleto: English tem 5 linhas e Portugues tem " +
           std::to_string(portugueseLines)},
  };
  const json listInPortuguese = json::parse(R"js([
    {"frames": 30},
    {"expect": {"scene": "StageSelect"}},
    {"expect": {"object": "Canvas/Titulo", "text": "Histórias"}}
  ])js");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshData();
    WriteBytes(data_ / "SysLanguage.dat", LanguageSave(kEnglish));
    if (c.removed) {
      fs::remove(languages / "English.txt");
    } else {
      std::string cut;
      // Copies the first five lines with their line ends and relies on the file having at least
      // that many. For "a\nb\n" the first pass finds the end at 1, takes two characters and moves
      // on to 2.
      for (std::size_t at = 0, lines = 0; lines < 5; ++lines) {
        std::size_t end = english.find('\n', at);
        cut += english.substr(at, end + 1 - at);
        at = end + 1;
      }
      WriteBytes(languages / "English.txt", cut);
    }
    testsupport::AppRun run = Play(listInPortuguese);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run, c.message)) << run.output;
    // Falling back to Portuguese changes only what is shown; the saved choice must stay English.
    EXPECT_EQ(ReadBytes(data_ / "SysLanguage.dat"), LanguageSave(kEnglish));
  }
}

TEST_F(BadInputTest, MissingPicturesAndSoundsAreReportedAndTheScenesStillRun) {
  std::vector<std::string> removed;
  for (const char* resource : {"pictures/ui/answer_card", "sounds/click", "sounds/music_menu"}) {
    // Resource names carry no extension, so files are matched by their stem: "sounds/click"
    // removes click in whatever format it is stored. The message checked below uses the same short
    // name.
    fs::path stem = Assets() / resource;
    for (const auto& entry : fs::directory_iterator(stem.parent_path()))
      if (entry.path().stem() == stem.filename()) fs::remove(entry.path());
    removed.emplace_back(resource);
  }
  testsupport::AppRun run = PlayShipped("first_launch.json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& resource : removed)
    EXPECT_TRUE(Has(run, "Resource not found: '" + resource + "'")) << run.output;
}

TEST_F(BadInputTest, AMalformedSceneFailsAsTheFirstSceneAndIsSkippedAtRunTime) {
  const fs::path scene = Assets() / "scenes" / "StageSelect.json";
  const std::string original = ReadBytes(scene);
  json document = json::parse(original);
  // The damaged object is appended, so its index equals the old object count: after 12 objects it
  // is /objects/12. The error message must point to exactly that place.
  const std::string added = "/objects/" + std::to_string(document["objects"].size());
  // Works on a fresh copy of the parsed scene each time, so every case holds a single fault. The
  // component becomes the only entry of its list, hence /components/0 in the expected places.
  auto withObject = [&](const json& component) {
    json damaged = document;
    damaged["objects"].push_back({{"name", "Estragado"}, {"components", {component}}});
    return damaged.dump();
  };
  const struct {
    const char* what;
    std::string bytes;
    std::string where;
  } cases[] = {
      {"syntax error", original.substr(0, original.size() / 2),
       "at /: expected valid JSON, found a parse error at line "},
      {"unknown component type", withObject({{"type", "NaoExiste"}}),
       "at " + added + "/components/0/type: expected a registered component type"},
      {"field of the wrong type", withObject({{"type", "AudioPlayer"}, {"volume", "alto"}}),
       "at " + added + "/components/0/volume: expected"},
  };
  // The language buttons load the list; with it broken the choice stays and still answers.
  const json chooseTwice = json::parse(R"js([
    {"frames": 2}, {"wait": 0.7},
    {"tap": "CV_IdiomaPickScript/Escolha/Botoes/Portugues"},
    {"wait": 0.5},
    {"expect": {"scene": "Inicio"}},
    {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
    {"wait": 0.5},
    {"expect": {"scene": "Inicio"}}
  ])js");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(scene, c.bytes);
    FreshData();
    // As the first scene there is nothing to fall back on, so the run must fail. Loaded later from
    // the language choice, the same file costs only a message.
    testsupport::AppRun first = Run({"--scene", "StageSelect", "--frames", "5"});
    EXPECT_NE(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first, "scenes/StageSelect.json: " + c.where)) << first.output;

    // The choice appears only while no language is kept, so the folder is emptied again before the
    // run that taps its buttons.
    FreshData();
    testsupport::AppRun later = Play(chooseTwice);
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_TRUE(Has(later, "scenes/StageSelect.json: " + c.where)) << later.output;
  }
}

TEST_F(BadInputTest, AFadeTowardsABrokenSceneGivesTheCurrentSceneBack) {
  // The text stops in the middle of an object, so it cannot parse. Only the target of the fade is
  // broken; the run starts in Fade_Demo_A, and the last tap proves that this scene takes input
  // again.
  WriteBytes(Assets() / "scenes" / "Fade_Demo_B.json", R"({"objects": [{"name": )");
  testsupport::AppRun run = Play(json::parse(R"js([
    {"frames": 1}, {"wait": 1.3},
    {"tap": "Canvas/Proxima"},
    {"wait": 2},
    {"expect": {"scene": "Fade_Demo_A", "log": "Fade_Demo_B"}},
    {"comment": "The cover lifts again; a press takes effect once it has gone."},
    {"wait": 0.5},
    {"tap": "Canvas/MostrarEstrela"},
    {"expect": {"object": "Canvas/Estrela", "active": true}}
  ])js"),
                                 {"--scene", "Fade_Demo_A"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(BadInputTest, ATextWithAnUnclosedTagIsTypedAsWrittenAndReported) {
  // Every English phrase ends in a tag that never closes.
  const fs::path english = Assets() / "Languages" / "English.txt";
  std::string text = ReadBytes(english), damaged;
  // Rebuilds the file line by line, dropping blank lines and any "\r" so that the tag comes last:
  // "Play\r\n" becomes "Play <b\n". A last line without a line end is handled by the npos checks,
  // which also end the loop.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    std::string line = text.substr(at, end == std::string::npos ? end : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) damaged += line + " <b\n";
    at = end == std::string::npos ? text.size() : end + 1;
  }
  WriteBytes(english, damaged);
  // English is tapped so that the damaged dictionary is the one in use. The script waits for the
  // report in the log before it looks at the page, where the unclosed tag must appear as plain
  // text.
  testsupport::AppRun run = Play(json::parse(R"js([
    {"frames": 2}, {"wait": 0.7},
    {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
    {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
    {"wait": 0.7},
    {"tap": "Canvas/Lista/StageEntry(Clone)"},
    {"waitUntil": {"scene": "Basquete_Book_1"}, "timeout": 2},
    {"waitUntil": {"log": "sem \">\""}, "timeout": 20},
    {"wait": 0.5},
    {"expect": {"object": "Canvas/Book/BookPanel/LeftNext/Pagina0(Clone)/Texto", "textContains": " <b"}}
  ])js"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(BadInputTest, AMalformedScriptStepIsReportedWithItsNumber) {
  // Steps are counted from 1, so a bad second entry is reported as step 2. A wait of -1 is a
  // number but still malformed, and the last script is cut inside a key, so it fails as a whole
  // before any step can be named.
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {R"({"steps": [{"frames": 2}, {"wait": -1}]})", "step 2 {\"wait\":-1}: malformed step"},
      {R"({"steps": [{"frames": 2}, {"frames": "many"}]})", "step 2"},
      {R"({"steps": [{"tap": 5}]})", "step 1 {\"tap\":5}: a target is"},
      {R"({"steps": [{"fly": 1}]})", "unknown step"},
      {R"({"steps": [{"frames": 2}, {"key)", "is not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Written directly instead of through Play, which takes parsed JSON and so could not carry the
    // script that is cut short.
    fs::path file = work_ / "script.json";
    WriteBytes(file, c.script);
    testsupport::AppRun run = Run({"--script", file.string()});
    // Status 3 stands for a script that failed, apart from the 2 that refused options give.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(Has(run, c.message)) << run.output;
  }
}

}  // namespace
