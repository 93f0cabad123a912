/*
 * Fills the stage list from records and shows each story's name and picture. When the list starts,
 * it loads the records of its folder, makes one entry per record under Content, and gives the
 * entry its texts, its picture and the name of the scene to open. That scene name is the link to
 * the resume code, which derives the story from it and treats it as the first part.
 */
#include "game/storybook/stage_select.h"

#include <string_view>
#include <vector>

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text_graphic.h"
#include "game/core/extensions/go_ext.h"
#include "game/presentation/sc_call_scene.h"
#include "game/storybook/resume_choice.h"

namespace Storybook {
namespace {

// Every occurrence taken out in one pass from the left.
std::string RemoveAll(std::string_view text, std::string_view piece) {
  // The piece must not be empty, or the search would never move on. Text joined by a removal is
  // not searched again: taking "ab" out of "aabb" leaves "ab".
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(piece); at != std::string_view::npos;
       at = text.find(piece, from)) {
    out.append(text.substr(from, at - from));
    from = at + piece.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

std::string StageBookSceneName(const SO_StageSelect& stage) {
  // With the prefix "Forest" and a record named "StageSelect_2" this gives "Forest_Book_2".
  return stage._SceneNameGame + "_Book_" + RemoveAll(stage.name, "StageSelect_");
}

void Sc_PreencherStageSelect::OnStart() {
  std::vector<std::shared_ptr<SO_StageSelect>> stages =
      engine::Resources::LoadAll<SO_StageSelect>(SO_Path);
  // Checked before the template, so a folder without records leaves the list empty without an
  // error.
  if (stages.empty()) return;
  if (!Pb_StageSelect) {
    engine::Log::Error("Sc_PreencherStageSelect sem Pb_StageSelect: a lista fica vazia", &object());
    return;
  }
  for (const std::shared_ptr<SO_StageSelect>& stage : stages) {
    engine::SceneObject* entry = engine::Instantiate(*Pb_StageSelect, Content.Get());
    // One entry that cannot be made does not stop the rest; below, the view and the scene call are
    // likewise each optional.
    if (!entry) continue;
    QZ_StageSelect* view = Extensions::_GO::GetM<QZ_StageSelect>(*entry);
    if (view) view->_SetData(stage->_StageName);
    if (Sc_CallScene* call = Extensions::_GO::GetM<Sc_CallScene>(*entry))
      call->SceneToCall = StageBookSceneName(*stage);
    // Set apart from _SetData, which skips a null picture: a record without one must clear the
    // picture the template came with.
    if (view) view->SetPicture(stage->_StageBackGround);
  }
}

void QZ_StageSelect::_SetData(const std::string& tmp, std::shared_ptr<engine::Sprite> img) {
  if (engine::TextGraphic* label = _StageName.Get()) {
    label->SetText(tmp);
  } else {
    engine::Log::Error("QZ_StageSelect sem o texto _StageName", &object());
  }
  // Null means "keep the shown picture" here, unlike in SetPicture, where it removes it.
  if (img) SetPicture(std::move(img));
}

void QZ_StageSelect::SetPicture(std::shared_ptr<engine::Sprite> img) {
  if (engine::Image* image = _StageImage.Get()) {
    image->SetSprite(std::move(img));
  } else {
    engine::Log::Error("QZ_StageSelect sem a imagem _StageImage", &object());
  }
}

void RegisterStageSelectTypes(engine::Registry& registry) {
  // The resume components live on the list's entries and panel, so they are registered together
  // with it.
  registry.Add<SO_StageSelect, Sc_PreencherStageSelect, QZ_StageSelect, StageEntryOpener,
               ResumeChoice, StoryEndReached>();
}

void RegisterStageSelectTypes() {
  RegisterStageSelectTypes(engine::Registry::Instance());
}

void SO_StageSelect::Describe(engine::RecordType<SO_StageSelect>& type) {
  type.Name("SO_StageSelect")
      .Field("_SceneNameGame", &SO_StageSelect::_SceneNameGame)
      .Field("_StageName", &SO_StageSelect::_StageName)
      .Field("_StageBackGround", &SO_StageSelect::_StageBackGround);
}

void Sc_PreencherStageSelect::Describe(engine::ComponentType<Sc_PreencherStageSelect>& type) {
  type.Name("Sc_PreencherStageSelect")
      .Field("Pb_StageSelect", &Sc_PreencherStageSelect::Pb_StageSelect)
      .Field("SO_Path", &Sc_PreencherStageSelect::SO_Path)
      .Field("Content", &Sc_PreencherStageSelect::Content);
}

void QZ_StageSelect::Describe(engine::ComponentType<QZ_StageSelect>& type) {
  type.Name("QZ_StageSelect")
      .Field("_StageName", &QZ_StageSelect::_StageName)
      .Field("_StageImage", &QZ_StageSelect::_StageImage);
}

}  // namespace Storybook
