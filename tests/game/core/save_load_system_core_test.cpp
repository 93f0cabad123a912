#include "game/core/save_load_system_core.h"

#include "game/games/runner/runner_save_shape.h"
#include "game/localisation/language_save_shape.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/nrbf.h"
#include "game/core/model_records.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace Storybook {
namespace {

using engine::Log;
using engine::ReadWholeFile;
using storybook_test::ListTree;
using storybook_test::ScratchFolder;
using storybook_test::WriteRaw;

// The data folder sits one level inside the scratch folder, so a save that
// escaped it would show up next to it.
class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::DataFolder::SetPath(data_));
    Log::Clear();
  }
  void TearDown() override { _SaveLoadSystemCore::LibraryName = savedLibraryName_; }

  [[nodiscard]] std::filesystem::path File(const std::string& name) const {
    return data_ / (name + ".dat");
  }

  ScratchFolder scratch_;
  std::filesystem::path data_ = scratch_.Path() / "data";
  std::string savedLibraryName_ = _SaveLoadSystemCore::LibraryName;
};

TEST_F(SaveLoadTest, SaveIsReadBackAndOverwritten) {
  _SaveLoadSystemCore::_Save(_eLanguage::English, Model_PathSaves::_BG);
  EXPECT_EQ(_SaveLoadSystemCore::_Load(Model_PathSaves::_BG, _eLanguage::NaoEscolhido),
            _eLanguage::English);

  _SaveLoadSystemCore::_Save(_eLanguage::Español, Model_PathSaves::_BG);
  EXPECT_EQ(_SaveLoadSystemCore::_Load(Model_PathSaves::_BG, _eLanguage::NaoEscolhido),
            _eLanguage::Español);

  _SaveLoadSystemCore::_Save(Runner_PlayerData{1234}, "Runner");
  EXPECT_EQ(_SaveLoadSystemCore::_Load("Runner", Runner_PlayerData{}).Folhas, 1234);

  EXPECT_EQ(ListTree(data_), (std::vector<std::string>{"BG.dat", "Runner.dat"}));
  EXPECT_TRUE(Log::Entries().empty());
}

// Hand-written from the format's record layout, independent of the writer.
TEST_F(SaveLoadTest, WrittenStreamIsExactlyTheRecordLayout) {
  _SaveLoadSystemCore::LibraryName = "G";
  _SaveLoadSystemCore::_Save(_eLanguage::English, "Idioma");
  const unsigned char expected[] = {
      0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,            // header: root 1, header -1
      0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                  // version 1.0
      0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'G',                         // library 2 "G"
      0x05, 0x01, 0x00, 0x00, 0x00,                                    // class record, object 1
      0x0A, '_',  'e',  'L',  'a',  'n',  'g',  'u',  'a',  'g', 'e',  // class name
      0x01, 0x00, 0x00, 0x00,                                          // one member
      0x07, 'v',  'a',  'l',  'u',  'e',  '_',  '_',                   // member name
      0x00, 0x08,                                                      // primitive, Int32
      0x02, 0x00, 0x00, 0x00,                                          // in library 2
      0x02, 0x00, 0x00, 0x00,                                          // English
      0x0B,                                                            // message end
  };
  EXPECT_EQ(ReadWholeFile(File("Idioma")),
            std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(SaveLoadTest, SaveFromAnotherLibraryIsRead) {
  WriteRaw(File("Stage"),
           engine::WriteSingleInt32Class("Runner_PlayerData", "Folhas", 77, "Old Build, V=0"));
  EXPECT_EQ(_SaveLoadSystemCore::_Load(Model_PathSaves::_Stage, Runner_PlayerData{5}).Folhas, 77);
}

// A damaged save gives the caller's default, says which file and why, and is
// left exactly as found so it can be looked at.
TEST_F(SaveLoadTest, DamagedSaveGivesTheDefaultAndIsLeftAlone) {
  const std::string valid =
      engine::WriteSingleInt32Class("_eLanguage", "value__", 2, _SaveLoadSystemCore::LibraryName);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut short", valid.substr(0, valid.size() - 5)},
      {"wrong class", engine::WriteSingleInt32Class("Runner_PlayerData", "Folhas", 2, "x")},
      {"random bytes", std::string("\x5a\x00\x13\xfe\x77\x01 not a save", 17)},
      {"empty", ""},
      {"unknown language", engine::WriteSingleInt32Class("_eLanguage", "value__", 7, "x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    WriteRaw(File("BG"), c.bytes);
    EXPECT_EQ(_SaveLoadSystemCore::_Load("BG", _eLanguage::Portugues), _eLanguage::Portugues);
    EXPECT_TRUE(Log::Contains("Arquivo de save inválido em " + File("BG").string() + ": "));
    EXPECT_EQ(ReadWholeFile(File("BG")), c.bytes);
  }
}

// A huge file (sparse, so the test costs no disk) is refused from its size
// without being read into memory, and left in place.
TEST_F(SaveLoadTest, AHugeSaveIsRefusedWithoutReadingIt) {
  WriteRaw(File("SysLanguage"), "");
  std::filesystem::resize_file(File("SysLanguage"), std::uintmax_t{1} << 30);
  EXPECT_EQ(_SaveLoadSystemCore::_Load("SysLanguage", _eLanguage::Portugues),
            _eLanguage::Portugues);
  EXPECT_TRUE(
      Log::Contains("Arquivo de save inválido em " + File("SysLanguage").string() + ": maior que"));
  EXPECT_EQ(std::filesystem::file_size(File("SysLanguage")), std::uintmax_t{1} << 30);
}

TEST_F(SaveLoadTest, MissingSaveGivesTheDefaultAndIsNotCreated) {
  EXPECT_EQ(_SaveLoadSystemCore::_Load("Runner", Runner_PlayerData{9}).Folhas, 9);
  EXPECT_TRUE(Log::Contains("Arquivo não encontrado no diretório: " + File("Runner").string()));
  EXPECT_TRUE(ListTree(data_).empty());
}

// A save that cannot be written (here a folder stands where the file goes)
// must not make this run forget the choice; the next good save takes over.
TEST_F(SaveLoadTest, AFailedSaveHoldsForThisRun) {
  std::filesystem::create_directories(File(Model_PathSaves::_BG) / "obstacle");
  _SaveLoadSystemCore::_Save(_eLanguage::English, Model_PathSaves::_BG);
  EXPECT_TRUE(Log::Contains("Não foi possível salvar em " + File(Model_PathSaves::_BG).string()));
  EXPECT_EQ(_SaveLoadSystemCore::_Load(Model_PathSaves::_BG, _eLanguage::NaoEscolhido),
            _eLanguage::English);
  EXPECT_TRUE(std::filesystem::is_directory(File(Model_PathSaves::_BG) / "obstacle"));

  std::filesystem::remove_all(File(Model_PathSaves::_BG));
  _SaveLoadSystemCore::_Save(_eLanguage::Español, Model_PathSaves::_BG);
  std::filesystem::remove(File(Model_PathSaves::_BG));
  EXPECT_EQ(_SaveLoadSystemCore::_Load(Model_PathSaves::_BG, _eLanguage::NaoEscolhido),
            _eLanguage::NaoEscolhido);
}

// Whatever the name, nothing outside the data folder may be read or written.
TEST_F(SaveLoadTest, RefusedNamesTouchNoFile) {
  WriteRaw(scratch_.Path() / "outside.dat",
           engine::WriteSingleInt32Class("_eLanguage", "value__", 3, "x"));
  std::filesystem::create_directories(data_ / "sub");
  const auto before = ListTree(scratch_.Path());

  const std::string names[] = {
      "../outside", "..\\outside",           "sub/inner", "/tmp/abs", "..", "",
      "a..b",       std::string("nul\0x", 5)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Log::Clear();
    _SaveLoadSystemCore::_Save(_eLanguage::English, name);
    EXPECT_TRUE(Log::Contains("Nome de save inválido: " + name));
    Log::Clear();
    EXPECT_EQ(_SaveLoadSystemCore::_Load(name, _eLanguage::NaoEscolhido), _eLanguage::NaoEscolhido);
    EXPECT_TRUE(Log::Contains("Nome de save inválido: " + name));
  }
  EXPECT_EQ(ListTree(scratch_.Path()), before);
  EXPECT_FALSE(std::filesystem::exists("/tmp/abs.dat"));
}

}  // namespace
}  // namespace Storybook
