#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/rect_layout.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/ui_space.h"

namespace engine {
namespace {

/// Sibling indices from `root` down to `node`; nothing when it is not inside.
std::optional<std::vector<int>> PathBelow(const SceneObject& root, const SceneObject* node) {
  // Indices are gathered from node upward and then reversed: child 0 of the root's child 2 is
  // collected as 0, 2 and returned as 2, 0. The root itself gives an empty path, a null node gives
  // nothing.
  std::vector<int> path;
  for (const SceneObject* o = node; o; o = o->parent()) {
    if (o == &root) {
      std::reverse(path.begin(), path.end());
      return path;
    }
    path.push_back(o->siblingIndex());
  }
  return std::nullopt;
}

SceneObject* Follow(SceneObject& root, const std::vector<int>& path) {
  SceneObject* o = &root;
  for (int index : path) {
    o = o->child(index);
    if (!o) return nullptr;
  }
  return o;
}

/// The same component in a copy of the tree, found by its place in it.
template <class T>
T* Counterpart(const SceneObject& original, SceneObject& copy, const T* part) {
  if (!part) return nullptr;
  std::optional<std::vector<int>> path = PathBelow(original, &part->object());
  SceneObject* o = path ? Follow(copy, *path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

/// How many items of `itemHeight` fit in the template from the top of its
/// item to the template's bottom edge (at least one: a template drawn for a
/// single item with margins around it).
int ItemsTheTemplateHolds(const SceneObject& model, const SceneObject& item, float itemHeight) {
  // Written as a negation so that a NaN height is caught along with zero and negative ones, before
  // the division below.
  if (!(itemHeight > 0)) return 1;
  const Transform& box = model.transform();
  float itemTop = -std::numeric_limits<float>::infinity();
  for (Vec2 corner : GetWorldCorners(item.transform()))
    itemTop = std::max(itemTop, box.InverseTransformPoint(corner).y);
  // With the item's top at 70, the bottom edge at -20 and items 20 high, the room is 90; 4.5 items
  // floor to 4 slots, and the remaining 10 count as margin.
  float room = itemTop - GetLocalRect(box).y;
  // A little slack so rounding in the placement does not lose a whole item.
  int slots = static_cast<int>(std::floor(room / itemHeight + 1e-3f));
  return std::max(1, slots);
}

/// Where the list's top edge goes, in the canvas's space, so that the list
/// fits on the canvas: hanging where the template says (`below`), else
/// standing on the dropdown's top edge (`dropdownTop`), else as low as the
/// canvas allows; a list taller than the canvas starts at its top and
/// scrolls.
float FittedTop(float below, float dropdownTop, float listHeight, const Rect& canvas) {
  float canvasTop = canvas.y + canvas.height;
  if (below - listHeight >= canvas.y && below <= canvasTop) return below;
  if (float above = dropdownTop + listHeight; above <= canvasTop && dropdownTop >= canvas.y)
    return above;
  return std::min(canvasTop, canvas.y + listHeight);
}

void DestroySoon(Ref<SceneObject>& ref) {
  if (SceneObject* o = ref.Get(); o && !o->destroying()) Runtime::Current().Destroy(*o);
  ref = nullptr;
}

}  // namespace

void FieldCodec<Dropdown::OptionData>::Load(const nlohmann::json& j, Dropdown::OptionData& out,
                                            LoadContext& c) {
  if (j.is_string()) {
    out.text = j.get<std::string>();
    return;
  }
  if (!j.is_object()) return c.Error("expected an option text or {\"text\": ..., \"image\": ...}");
  if (j.contains("text")) {
    LoadContext::Scope at(c, "text");
    FieldCodec<std::string>::Load(j["text"], out.text, c);
  }
  if (j.contains("image")) {
    LoadContext::Scope at(c, "image");
    FieldCodec<std::shared_ptr<Sprite>>::Load(j["image"], out.image, c);
  }
}

// Resets value_ directly because Set returns early once there are no options; onValueChanged
// therefore does not run.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  Set(value, true);
}
void Dropdown::SetValueWithoutNotify(int value) {
  Set(value, false);
}

// With three options a value of 7 becomes 2. Value and caption are in place before listeners run,
// so a listener that reads value() gets the new pick.
void Dropdown::Set(int value, bool notify) {
  if (options_.empty()) return;
  int next = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  bool changed = next != value_;
  value_ = next;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = nullptr;
  // value_ can lie outside the options when content sets it or options() is edited directly, so
  // the index is clamped for reading and value_ itself stays.
  if (!options_.empty())
    shown = &options_[static_cast<std::size_t>(
        std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
  if (TextGraphic* caption = captionText.Get()) {
    std::string text = shown ? shown->text : std::string();
    if (caption->text() != text) caption->SetText(std::move(text));
  }
  if (Image* picture = captionImage.Get()) {
    picture->SetSprite(shown ? shown->image : nullptr);
    picture->SetEnabled(picture->sprite() != nullptr);
  }
}

void Dropdown::OnCreate() {
  Selectable::OnCreate();
  HideTemplate();
}

void Dropdown::OnStart() {
  HideTemplate();  // a template set by code after creation
  RefreshShownValue();
}

void Dropdown::HideTemplate() {
  // The template only serves as a model for the list.
  if (SceneObject* t = listTemplate.Get(); t && t->activeSelf()) t->SetActive(false);
}

// The list and blocker hang under the root canvas, not under this object, so switching the
// dropdown off has to close them explicitly.
void Dropdown::OnSwitchOff() {
  Hide();
  Selectable::OnSwitchOff();
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
  Show();
}

// Takes the nearest object named "Item" from the label upward. For a Label in Item in Content in
// Viewport that is Item; were it named Row, the result would be Viewport, the template's own
// child. Without a usable label the first child serves.
SceneObject* Dropdown::FindItem(SceneObject& templateRoot) const {
  const SceneObject* label = itemText ? &itemText->object() : nullptr;
  if (label && label != &templateRoot && PathBelow(templateRoot, label)) {
    for (const SceneObject* o = label; o && o != &templateRoot; o = o->parent())
      if (o->name() == "Item") return const_cast<SceneObject*>(o);
    const SceneObject* o = label;
    while (o->parent() != &templateRoot) o = o->parent();
    return const_cast<SceneObject*>(o);
  }
  return templateRoot.child(0);
}

void Dropdown::Show() {
  if (isShown() || !isActiveAndEnabled() || !IsInteractable()) return;
  SceneObject* model = listTemplate.Get();
  if (!model) {
    Log::Error("The dropdown cannot open: it has no list template", this);
    return;
  }
  Canvas* canvas = object().GetComponentInParent<Canvas>();
  if (!canvas) {
    Log::Error("The dropdown cannot open: it is not on a canvas", this);
    return;
  }
  Runtime& rt = Runtime::Current();
  SceneObject& top = canvas->rootCanvas().object();
  Transform& topNode = top.transform();

  std::unique_ptr<SceneObject> copy = CopyTree(*model);
  if (!copy) return;  // logged by the copy
  SceneObject* modelItem = FindItem(*model);
  std::optional<std::vector<int>> itemPath =
      modelItem ? PathBelow(*model, modelItem) : std::optional<std::vector<int>>{};

  // Under the list, a cover over the whole canvas takes presses outside it.
  SceneObject& blocker = rt.CreateObject("Blocker", &top);
  blocker.transform().SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  blocker.AddComponent<Graphic>();
  blocker.AddComponent<DropdownBlocker>().dropdown = this;
  blocker_ = &blocker;

  // The list goes on top of the canvas, where the template sits (same size
  // and scale), growing downward from its top edge by one item per option.
  Transform& modelNode = model->transform();
  std::array<Vec2, 4> corners = GetWorldCorners(modelNode);
  for (Vec2& c : corners) c = topNode.InverseTransformPoint(c);
  Vec3 topScale = topNode.lossyScale(), modelScale = modelNode.lossyScale();
  Vec2 scale{topScale.x != 0 ? modelScale.x / topScale.x : 1,
             topScale.y != 0 ? modelScale.y / topScale.y : 1};
  if (scale.x == 0) scale.x = 1;
  if (scale.y == 0) scale.y = 1;
  float width = Vec2::Distance(corners[1], corners[2]) / std::fabs(scale.x);
  float height = Vec2::Distance(corners[0], corners[1]) / std::fabs(scale.y);

  copy->SetName("Dropdown List");
  copy->SetActive(true);
  SceneObject* itemModel = itemPath ? Follow(*copy, *itemPath) : nullptr;
  if (itemModel) itemModel->SetActive(false);
  SceneObject& list = rt.Adopt(std::move(copy), &top);
  list_ = &list;

  float itemHeight = itemModel ? itemModel->transform().rectSize().y : 0;
  int count = static_cast<int>(options_.size());
  // The list is resized from the template's size to hold exactly one item
  // per option; what the template leaves below its whole items is a margin
  // and stays.
  int slots = modelItem ? ItemsTheTemplateHolds(*model, *modelItem, itemHeight) : 1;
  float extra = itemModel ? static_cast<float>(count - slots) * itemHeight : 0;
  Vec2 pivot = modelNode.rectData() ? modelNode.rectData()->pivot : Vec2{0.5f, 0.5f};
  Transform& listNode = list.transform();
  listNode.SetLocalEulerAngles({0, 0, 0});
  listNode.SetLocalScale({scale.x, scale.y, 1});
  listNode.SetRect(
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {pivot.x, 1}, {width, std::max(0.0f, height + extra)}, {0, 0}});
  Vec2 topEdge = corners[1] + (corners[2] - corners[1]) * pivot.x;
  // A list that would run off the canvas (a dropdown low on a short
  // window) opens upward or slides into view instead.
  float dropdownTop = -std::numeric_limits<float>::infinity();
  for (Vec2 corner : GetWorldCorners(transform()))
    dropdownTop = std::max(dropdownTop, topNode.InverseTransformPoint(corner).y);
  float listHeight = std::max(0.0f, height + extra) * std::fabs(scale.y);
  Rect room = GetLocalRect(topNode);
  float fittedTop = FittedTop(topEdge.y, dropdownTop, listHeight, room);
  listNode.SetLocalPosition({topEdge.x, fittedTop, 0});
  if (listHeight > room.height) {
    auto& scroll = list.AddComponent<DropdownScroll>();
    scroll.lowestTop = fittedTop;
    scroll.highestTop = room.y + listHeight;
  }

  if (!itemModel) return;
  SceneObject* content = itemModel->parent();
  if (content && content != &list && content->transform().isRect()) {
    const RectData& r = *content->transform().rectData();
    if (r.anchorMin.y == r.anchorMax.y)
      content->transform().SetSizeDelta({r.sizeDelta.x, std::max(0.0f, r.sizeDelta.y + extra)});
  }
  Vec2 first = itemModel->transform().anchoredPosition();
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<SceneObject> itemCopy = CopyTree(*itemModel);
    if (!itemCopy) break;
    const OptionData& option = options_[static_cast<std::size_t>(i)];
    itemCopy->SetName("Item " + std::to_string(i) + ": " + option.text);
    itemCopy->SetActive(true);
    SceneObject& item = rt.Adopt(std::move(itemCopy), content);
    item.transform().SetAnchoredPosition({first.x, first.y - static_cast<float>(i) * itemHeight});
    if (TextGraphic* label = Counterpart(*modelItem, item, itemText.Get()))
      label->SetText(option.text);
    else if (TextGraphic* any = item.GetComponentInChildren<TextGraphic>())
      any->SetText(option.text);
    if (Image* picture = Counterpart(*modelItem, item, itemImage.Get())) {
      picture->SetSprite(option.image);
      picture->SetEnabled(option.image != nullptr);
    }
    if (SceneObject* check = item.FindChild("Item Checkmark")) check->SetActive(i == value_);
    auto& pick = item.AddComponent<DropdownItem>();
    pick.dropdown = this;
    pick.index = i;
  }
}

void Dropdown::Hide() {
  DestroySoon(list_);
  DestroySoon(blocker_);
}

// Listeners run inside SetValue, while the list is still open. Picking the current option just
// closes it.
void Dropdown::PickItem(int index) {
  SetValue(index);
  Hide();
}

void DropdownItem::OnPointerClick(PointerEventData& /*data*/) {
  if (Dropdown* d = dropdown.Get()) d->PickItem(index);
}

void DropdownBlocker::OnPointerDown(PointerEventData& /*data*/) {
  if (Dropdown* d = dropdown.Get()) d->Hide();
}

void DropdownScroll::OnDrag(PointerEventData& data) {
  Transform& node = object().transform();
  const Transform* canvas = node.parent();
  if (!canvas) return;
  std::optional<Vec2> now = ScreenToLocal(*canvas, data.position);
  std::optional<Vec2> before = ScreenToLocal(*canvas, data.position - data.delta);
  if (!now || !before) return;
  MoveBy(now->y - before->y);
}

void DropdownScroll::OnScroll(PointerEventData& data) {
  // Turning away shows what is above: the list moves down.
  MoveBy(-data.wheelTurn * kNotch);
}

void DropdownScroll::MoveBy(float dy) {
  Transform& node = object().transform();
  Vec3 at = node.localPosition();
  at.y = std::clamp(at.y + dy, lowestTop, highestTop);
  node.SetLocalPosition(at);
}

// options and value are bound to the members themselves, so a loaded value skips the clamping and
// notification in Set; OnStart then brings the caption in step.
void Dropdown::Describe(ComponentType<Dropdown>& type) {
  type.Name("Dropdown")
      .Inherits<Selectable>()
      // "template" as in content; a keyword in C++.
      .Field("template", &Dropdown::listTemplate)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("itemText", &Dropdown::itemText)
      .Field("itemImage", &Dropdown::itemImage)
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Operation("SetValue", &Dropdown::SetValue)
      .Operation("RefreshShownValue", &Dropdown::RefreshShownValue)
      .Operation("ClearOptions", &Dropdown::ClearOptions)
      .Operation("Show", &Dropdown::Show)
      .Operation("Hide", &Dropdown::Hide);
}

void DropdownItem::Describe(ComponentType<DropdownItem>& type) {
  type.Name("DropdownItem")
      .Field("dropdown", &DropdownItem::dropdown)
      .Field("index", &DropdownItem::index);
}

void DropdownScroll::Describe(ComponentType<DropdownScroll>& type) {
  type.Name("DropdownScroll")
      .Field("lowestTop", &DropdownScroll::lowestTop)
      .Field("highestTop", &DropdownScroll::highestTop);
}

void DropdownBlocker::Describe(ComponentType<DropdownBlocker>& type) {
  type.Name("DropdownBlocker").Field("dropdown", &DropdownBlocker::dropdown);
}

}  // namespace engine
