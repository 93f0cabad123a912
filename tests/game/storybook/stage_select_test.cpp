/*
 * Checks how a list of stories is filled from record files and how an entry opens its story. The
 * fixture mounts a temporary folder holding an entry template, two pictures and the records a test
 * writes; Fill then runs the filler for one frame, which adds one child to the list object for
 * each record. The helpers read name, picture and scene back from those children. Records and
 * templates have to be written before Fill, because the entries are made during its frame.
 */
#include "game/storybook/stage_select.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/object_template.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text_graphic.h"
#include "game/presentation/sc_call_scene.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

using engine::Log;

// The entry component finds its label and picture by the child names given in its two fields. The
// "?" and the picture Padrao are there to be replaced, so either one still showing means that part
// was not filled.
constexpr const char* kEntryTemplate = R"({
  "name": "Entrada",
  "components": [{"type": "QZ_StageSelect", "_StageName": "Nome", "_StageImage": "Figura"},
                 {"type": "Sc_CallScene"}],
  "children": [{"name": "Nome", "components": [{"type": "TextLabel", "text": "?"}]},
               {"name": "Figura", "components": [{"type": "Image", "sprite": "pictures/Padrao"}]}]
})";

// Both picture files share this drawing; the tests tell them apart by the sprite's name, which is
// the file name without folder or extension.
constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f80"/></svg>)";

// Gives each test its own content folder and keeps a reference to the list filled last, which
// Entries reads.
class StageSelectTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Log::SetEcho(false);
    content_ = testsupport::MakeTempFolder("storybook-content");
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(content_));
    Write("templates/Entrada.json", kEntryTemplate);
    Write("pictures/Padrao.svg", kPicture);
    Write("pictures/Onca.svg", kPicture);
  }
  void TearDown() override {
    engine::Resources::Mount(nullptr);
    RuntimeTest::TearDown();
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::filesystem::remove_all(content_, ignored);
    Log::SetEcho(true);
  }
  void Write(const std::string& path, const std::string& text) {
    // Makes the parent folders as needed, so a test can write to any path. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk when this returns.
    std::filesystem::create_directories((content_ / path).parent_path());
    std::ofstream(content_ / path, std::ios::binary) << text;
  }
  // The fields are the inside of a JSON object, without braces. They must not be empty, since they
  // follow a comma after the type.
  void WriteStage(const std::string& name, const std::string& fields) {
    Write("ScriptableObjects/Fases/" + name + ".json",
          R"({"type": "SO_StageSelect", )" + fields + "}");
  }
  // The list's scene: a content object and the filler, started by one frame.
  void Fill(const std::string& entryTemplate = "templates/Entrada") {
    // Each call makes a new list object and points list_ at it, so a second Fill in one test is
    // read apart from the first.
    list_ = &rt().CreateObject("Lista");
    auto filler = std::make_unique<engine::SceneObject>("Preencher");
    auto& fill = filler->AddComponent<Sc_PreencherStageSelect>();
    // The filler's fields are set before the object is handed to the runtime, so they are in place
    // when the frame runs it.
    fill.Pb_StageSelect = engine::Resources::Load<engine::ObjectTemplate>(entryTemplate);
    fill.Content = list_.Get();
    rt().Adopt(std::move(filler));
    Frames(1);
  }
  // The pointers belong to the list's children and last only as long as those do. A list that is
  // gone gives an empty result.
  [[nodiscard]] std::vector<engine::SceneObject*> Entries() {
    std::vector<engine::SceneObject*> out;
    if (engine::SceneObject* list = list_.Get())
      for (const auto& child : list->children()) out.push_back(child.get());
    return out;
  }
  // A missing child or component gives a marker text instead of a null access, so the comparison
  // fails with a readable value.
  static std::string ShownName(const engine::SceneObject& entry) {
    engine::SceneObject* name = entry.FindChild("Nome");
    engine::TextGraphic* label = name ? name->GetComponent<engine::TextGraphic>() : nullptr;
    return label ? label->text() : "<no label>";
  }
  // An empty string means there is an image component without a sprite, which is a valid result
  // for a record that names no picture; a missing component gives the marker instead.
  static std::string PictureOf(const engine::SceneObject& entry) {
    engine::SceneObject* figure = entry.FindChild("Figura");
    engine::Image* image = figure ? figure->GetComponent<engine::Image>() : nullptr;
    if (!image) return "<no image>";
    return image->sprite() ? image->sprite()->name() : "";
  }
  static std::string SceneCalled(const engine::SceneObject& entry) {
    Sc_CallScene* call = entry.GetComponent<Sc_CallScene>();
    return call ? call->SceneToCall : "<no scene call>";
  }

  std::filesystem::path content_;
  engine::Ref<engine::SceneObject> list_;
};

TEST(StageBookSceneName, PrefixBookAndTheRecordNameWithoutItsMarker) {
  struct Case {
    std::string record;
    std::string scene;
  };
  // The scene is the game's name, "_Book_" and the record's name with each "StageSelect_" taken
  // out, wherever it stands: "X_StageSelect_5" leaves "X_5". A name without the marker, like
  // "Fase3", is used whole.
  const std::vector<Case> cases = {
      {"StageSelect_1", "Dazodoruz_Book_1"},
      {"StageSelect_2", "Dazodoruz_Book_2"},
      {"Fase3", "Dazodoruz_Book_Fase3"},
      {"StageSelect_StageSelect_4", "Dazodoruz_Book_4"},
      {"X_StageSelect_5", "Dazodoruz_Book_X_5"},
      // One pass from the left: what the removal leaves is not searched again.
      {"StageSelStageSelect_ect_6", "Dazodoruz_Book_StageSelect_6"},
      {"StageSelect_", "Dazodoruz_Book_"},
  };
  for (const Case& c : cases) {
    SO_StageSelect stage;
    stage.name = c.record;
    stage._SceneNameGame = "Dazodoruz";
    EXPECT_EQ(StageBookSceneName(stage), c.scene) << c.record;
  }
}

TEST_F(StageSelectTest, OneEntryPerRecordInFolderOrder) {
  // Record 2 is written before record 1, yet 1 is expected first, so the order does not follow the
  // writing.
  WriteStage(
      "StageSelect_2",
      R"("_SceneNameGame": "Runner", "_StageName": "A corrida da onça", "_StageBackGround": "pictures/Onca")");
  WriteStage(
      "StageSelect_1",
      R"("_SceneNameGame": "Dazodoruz", "_StageName": "<b>Pares</b>", "_StageBackGround": "pictures/Onca")");
  WriteStage("Veduvad", R"("_SceneNameGame": "Veduvad", "_StageName": "Dança")");
  // A file in the folder that is not a .json record must not become an entry.
  Write("ScriptableObjects/Fases/leia.txt", "not a record");

  Fill();
  // More frames must not fill the list again; the count below would then exceed three.
  Frames(3);

  std::vector<engine::SceneObject*> entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"<b>Pares</b>", "Dazodoruz_Book_1", "Onca"},
      {"A corrida da onça", "Runner_Book_2", "Onca"},
      // No picture in the record: the template's own is cleared.
      {"Dança", "Veduvad_Book_Veduvad", ""},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The three values are compared as one list, so a failure shows name, scene and picture
    // together.
    EXPECT_EQ((std::vector<std::string>{ShownName(*entries[i]), SceneCalled(*entries[i]),
                                        PictureOf(*entries[i])}),
              expected[i])
        << i;
  }
  EXPECT_EQ(Log::Count("Componente não encontrado"), 0);
}

TEST_F(StageSelectTest, EmptyOrMissingFolderGivesAnEmptyListSilently) {
  // First the folder exists with nothing in it, then it is gone altogether; neither case may add
  // an entry or write to the log.
  std::filesystem::create_directories(content_ / "ScriptableObjects/Fases");
  Fill();
  EXPECT_TRUE(Entries().empty());

  std::filesystem::remove_all(content_ / "ScriptableObjects");
  Fill();
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(StageSelectTest, TemplateWithoutItsPartsIsReportedAndTheListGoesOn) {
  WriteStage("StageSelect_1", R"("_SceneNameGame": "Dazodoruz", "_StageName": "Pares")");
  WriteStage("StageSelect_2", R"("_SceneNameGame": "Runner", "_StageName": "Corrida")");
  // This template has no components at all. Each record still gets its entry and one message per
  // missing component, so two records give two messages of each kind.
  Write("templates/Vazia.json", R"({"name": "Vazia"})");

  Fill("templates/Vazia");

  EXPECT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Log::Count("Componente não encontrado:QZ_StageSelect"), 2);
  EXPECT_EQ(Log::Count("Componente não encontrado:Sc_CallScene"), 2);
}

TEST_F(StageSelectTest, EntrySceneCallOpensTheStorysFirstBookScene) {
  auto source = std::make_unique<testsupport::CodeSceneSource>();
  source->Add("Menu", [](auto&) {});
  source->Add("Dazodoruz_Book_1",
              [](auto& roots) { roots.push_back(std::make_unique<engine::SceneObject>("Livro")); });
  rt().SetSceneSource(std::move(source));
  ASSERT_TRUE(rt().LoadScene("Menu"));
  // LoadScene only asks for the change and this carries it out, so Menu is the active scene before
  // the list is built.
  ASSERT_TRUE(rt().ApplyPendingLoad());
  WriteStage("StageSelect_1", R"("_SceneNameGame": "Dazodoruz", "_StageName": "Pares")");
  Fill();
  ASSERT_EQ(Entries().size(), 1u);
  // Stopped time stands for a paused game; calling the scene has to set the scale back to 1.
  rt().time().SetTimeScale(0);

  Sc_CallScene* call = Entries()[0]->GetComponent<Sc_CallScene>();
  ASSERT_NE(call, nullptr);
  call->_StartScene();
  // The change of scene happens in this frame and not inside the call. The entry belonged to the
  // old list, so its pointer is not used afterwards.
  Frames(1);

  EXPECT_EQ(rt().activeScene().name(), "Dazodoruz_Book_1");
  EXPECT_EQ(rt().time().timeScale(), 1);
}

TEST_F(StageSelectTest, SetDataKeepsThePictureWhenNoneIsGiven) {
  WriteStage(
      "StageSelect_1",
      R"("_SceneNameGame": "Dazodoruz", "_StageName": "Pares", "_StageBackGround": "pictures/Onca")");
  Fill();
  ASSERT_EQ(Entries().size(), 1u);
  QZ_StageSelect* entry = Entries()[0]->GetComponent<QZ_StageSelect>();
  ASSERT_NE(entry, nullptr);

  // Without a picture argument the current one stays. This differs from filling by a record that
  // names no picture, where the template's picture is cleared.
  entry->_SetData("Outro nome");
  EXPECT_EQ(ShownName(*Entries()[0]), "Outro nome");
  EXPECT_EQ(PictureOf(*Entries()[0]), "Onca");

  entry->_SetData("Com figura", engine::Resources::Load<engine::Sprite>("pictures/Padrao"));
  EXPECT_EQ(PictureOf(*Entries()[0]), "Padrao");
}

TEST_F(StageSelectTest, FillerTakesItsFieldsFromContent) {
  // The record lies outside the usual folder, so an entry can only appear if the filler reads
  // SO_Path from its content.
  Write("Historias/StageSelect_1.json",
        R"({"type": "SO_StageSelect", "_SceneNameGame": "Basquete", "_StageName": "Cesta"})");
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Lista"},
    {"name": "Preencher", "components": [{"type": "Sc_PreencherStageSelect",
      "Pb_StageSelect": "templates/Entrada", "SO_Path": "Historias", "Content": "Lista"}]}]})");
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(scene, "Lista.json", roots));
  // The list is the first object of the scene. It has to be noted before the loop, which moves the
  // roots away and leaves null pointers behind; the object itself stays at the same address.
  list_ = roots[0].get();
  for (auto& root : roots) rt().Adopt(std::move(root));
  Frames(1);

  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(ShownName(*Entries()[0]), "Cesta");
  EXPECT_EQ(SceneCalled(*Entries()[0]), "Basquete_Book_1");
}

}  // namespace
}  // namespace Storybook
