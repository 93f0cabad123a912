#pragma once
// The stage list: one entry per stage record found in a resource folder, each
// showing the story's name and picture and opening the story's first book
// scene. Adding a story to the menu is adding a record.
#include <memory>
#include <string>

#include "engine/content/object_template.h"
#include "engine/content/record.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Registry;
class SceneObject;
class Sprite;
class TextGraphic;
}  // namespace engine

namespace Storybook {

// One story of the list. The record's own name, "StageSelect_" followed by a
// part number, says which book part the entry opens.
class SO_StageSelect : public engine::Record {
 public:
  static void Describe(engine::RecordType<SO_StageSelect>& type);

  // The story's scene prefix (the text before "_Book_").
  std::string _SceneNameGame;
  // The story's name as the entry shows it.
  std::string _StageName;
  std::shared_ptr<engine::Sprite> _StageBackGround;
};

// The scene the entry of a record opens: its prefix, "_Book_", and its name
// with every "StageSelect_" taken out.
[[nodiscard]] std::string StageBookSceneName(const SO_StageSelect& stage);

// Builds the list once, when it starts, from the records in SO_Path.
class Sc_PreencherStageSelect : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_PreencherStageSelect>& type);

  // One list entry.
  engine::TemplateRef Pb_StageSelect;
  std::string SO_Path = "ScriptableObjects/Fases";
  // Parent of the entries.
  engine::Ref<engine::SceneObject> Content;

  void OnStart() override;
};

// The root of a list entry.
class QZ_StageSelect : public engine::Component {
 public:
  static void Describe(engine::ComponentType<QZ_StageSelect>& type);

  engine::Ref<engine::TextGraphic> _StageName;
  engine::Ref<engine::Image> _StageImage;

  // Shows tmp as the name; a given picture replaces the shown one.
  void _SetData(const std::string& tmp, std::shared_ptr<engine::Sprite> img = nullptr);
  // Shows the picture, or none.
  void SetPicture(std::shared_ptr<engine::Sprite> img);
};

// Registers the record, the list and the entry (the entry's scene call is
// registered with the presentation types). Safe to call more than once.
void RegisterStageSelectTypes(engine::Registry& registry);
void RegisterStageSelectTypes();

}  // namespace Storybook
