/*
 * Turns parsed JSON entries into trees of SceneObject. BuildObject is the recursive centre: it
 * starts from an empty object or a template copy, applies the entry's keys through the Read
 * helpers, and is re-entered for children and for template roots. Problems go to the LoadContext
 * while reading carries on with the next key or item where it can, so one pass can report several.
 * References are resolved only once a whole tree stands, because a path may name an object built
 * later. A failed scene or template is then discarded as a whole.
 */
#include "engine/content/scene_builder.h"

#include "engine/content/field_codecs.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Counts templates inside templates, not children: ReadChildren hands its depth on unchanged and
// BuildTemplateTree adds one. An entry at depth 32 still builds; at 33 BuildObject refuses it,
// which ends the recursion of a template that contains itself.
constexpr int kMaxTemplateDepth = 32;

std::string ObjectTemplateName(const nlohmann::json& root) {
  return root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>()
                                                           : std::string("Template");
}

// Each key starts from the transform's present value and replaces only its own part, so a template
// instance that gives just a position keeps the template's rotation and scale.
void ReadTransform(const nlohmann::json& j, Transform& t, LoadContext& c) {
  LoadContext::Scope at(c, "transform");
  if (!j.is_object()) return c.Error("expected {\"position\", \"rotation\", \"scale\"}");
  for (const auto& [key, value] : j.items()) {
    LoadContext::Scope field(c, key);
    if (key == "position") {
      Vec3 p = t.localPosition();
      FieldCodec<Vec3>::Load(value, p, c);
      t.SetLocalPosition(p);
    } else if (key == "rotation") {
      Vec3 e = t.localEulerAngles();
      // A bare number is a turn about z, as 2D content needs: 90 changes only e.z and keeps the x
      // and y angles already there.
      if (value.is_number())
        FieldCodec<float>::Load(value, e.z, c);
      else
        FieldCodec<Vec3>::Load(value, e, c);
      t.SetLocalEulerAngles(e);
    } else if (key == "scale") {
      Vec3 s = t.localScale();
      if (value.is_number()) {
        float uniform = s.x;
        FieldCodec<float>::Load(value, uniform, c);
        // A single number scales x and y alike and sets z to 1 whatever it was: 2 gives (2, 2, 1).
        s = {uniform, uniform, 1};
      } else {
        FieldCodec<Vec3>::Load(value, s, c);
      }
      t.SetLocalScale(s);
    } else {
      c.Error("expected position, rotation or scale, got '" + key + "'");
    }
  }
}

void ReadRect(const nlohmann::json& j, Transform& t, LoadContext& c) {
  LoadContext::Scope at(c, "rect");
  if (!j.is_object())
    return c.Error("expected {\"anchorMin\", \"anchorMax\", \"pivot\", \"size\", \"position\"}");
  // Edits go to a copy that starts from the existing rect, or from the defaults when there is
  // none, and are stored once at the end. Even an empty "rect" object therefore gives the
  // transform a rect.
  RectData r = t.rectData().value_or(RectData{});
  for (const auto& [key, value] : j.items()) {
    LoadContext::Scope field(c, key);
    Vec2* target = key == "anchorMin"   ? &r.anchorMin
                   : key == "anchorMax" ? &r.anchorMax
                   : key == "pivot"     ? &r.pivot
                   : key == "size"      ? &r.sizeDelta
                   : key == "position"  ? &r.anchoredPosition
                                        : nullptr;
    if (!target) {
      c.Error("expected anchorMin, anchorMax, pivot, size or position, got '" + key + "'");
      continue;
    }
    FieldCodec<Vec2>::Load(value, *target, c);
  }
  t.SetRect(r);
}

// The skip list names the keys the caller has already used, such as "type"; apart from "enabled",
// the remaining keys must be fields the type knows. A skipped name never reaches a field, so a new
// key in the entry format must be added to the caller's list.
void ReadFields(const nlohmann::json& entry, const TypeInfo<Component>& info, Component& component,
                LoadContext& c, std::initializer_list<const char*> skip) {
  for (const auto& [key, value] : entry.items()) {
    bool skipped = false;
    for (const char* s : skip) skipped = skipped || key == s;
    if (skipped) continue;
    LoadContext::Scope at(c, key);
    // The switch belongs to the Component base and is handled before the field lookup, so it works
    // for every type without being registered as a field.
    if (key == "enabled") {
      if (!value.is_boolean())
        c.Error("expected true or false");
      else
        component.SetEnabled(value.get<bool>());
      continue;
    }
    const FieldInfo<Component>* field = info.FindField(key);
    if (!field) {
      c.Error("expected a field of " + info.name + ", got '" + key + "'");
      continue;
    }
    field->load(component, value, c);
  }
}

void ReadComponents(const nlohmann::json& list, SceneObject& object, LoadContext& c) {
  LoadContext::Scope at(c, "components");
  if (!list.is_array()) return c.Error("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope item(c, std::to_string(i));
    const nlohmann::json& entry = list[i];
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      c.Error("expected {\"type\": component type, fields...}");
      continue;
    }
    std::string type = entry["type"].get<std::string>();
    const TypeInfo<Component>* info = Registry::Instance().FindComponent(type);
    // A type can be registered without a make function; it can be looked up but not attached from
    // content.
    if (!info || !info->make) {
      LoadContext::Scope typeAt(c, "type");
      c.Error("expected a registered component type, got '" + type + "'");
      continue;
    }
    Component& component = object.Attach(info->make());
    ReadFields(entry, *info, component, c, {"type"});
  }
}

void ReadChildren(const nlohmann::json& list, SceneObject& object, LoadContext& c, int depth) {
  LoadContext::Scope at(c, "children");
  if (!list.is_array()) return c.Error("expected a list of child objects");
  for (std::size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope item(c, std::to_string(i));
    if (auto child = SceneBuilder::BuildObject(list[i], c, depth))
      object.AddChild(std::move(child));
  }
}

// An empty path and "." both mean the root itself, and a leading "./" is dropped, so "./Text" and
// "Text" find the same child. A null root gives null, which covers a template whose build failed.
SceneObject* FindRelative(SceneObject* root, const std::string& path) {
  if (!root) return nullptr;
  if (path.empty() || path == ".") return root;
  return root->FindChild(path.rfind("./", 0) == 0 ? path.substr(2) : path);
}

// An override does one of two jobs. With "component" its other keys are fields of that component,
// so "active" or "transform" beside it is not applied to the object; without it they set the
// object itself.
void ApplyOverride(const nlohmann::json& o, SceneObject& root, LoadContext& c) {
  if (!o.is_object() || !o.contains("path") || !o["path"].is_string())
    return c.Error("expected {\"path\": path inside the template, ...}");
  std::string path = o["path"].get<std::string>();
  SceneObject* target = FindRelative(&root, path);
  if (!target) {
    LoadContext::Scope at(c, "path");
    return c.Error("expected a path inside the template, got '" + path + "'");
  }
  if (o.contains("component")) {
    if (!o["component"].is_string()) return c.Error("expected a component type name");
    std::string type = o["component"].get<std::string>();
    const TypeInfo<Component>* info = Registry::Instance().FindComponent(type);
    int index = o.contains("index") && o["index"].is_number_integer() ? o["index"].get<int>() : 0;
    Component* component = nullptr;
    for (const auto& candidate : target->components()) {
      const TypeInfo<Component>* ci = Registry::Instance().FindComponent(DynamicType(*candidate));
      // The decrement runs only when the type matches, so index counts components of that exact
      // type from 0. For Label, Image, Label and index 1, the first Label lowers it to 0, Image
      // leaves it alone and the second Label is taken. Testing ci first keeps an unregistered
      // component from matching an unregistered type name, as both look up to null.
      if (ci && ci == info && index-- == 0) {
        component = candidate.get();
        break;
      }
    }
    if (!info || !component) {
      LoadContext::Scope at(c, "component");
      return c.Error("expected a " + type + " on '" + path + "'");
    }
    ReadFields(o, *info, *component, c, {"path", "component", "index"});
    return;
  }
  for (const auto& [key, value] : o.items()) {
    LoadContext::Scope at(c, key);
    if (key == "path") continue;
    if (key == "active" && value.is_boolean())
      target->SetActive(value.get<bool>());
    else if (key == "name" && value.is_string())
      target->SetName(value.get<std::string>());
    else if (key == "transform")
      ReadTransform(value, target->transform(), c);
    else if (key == "rect")
      ReadRect(value, target->transform(), c);
    else
      c.Error("expected active, name, transform, rect or component fields, got '" + key + "'");
  }
}

std::unique_ptr<SceneObject> BuildTemplateTree(const ObjectTemplate& t, LoadContext& outer,
                                               int depth) {
  // A template gets its own context so that its references are looked up from its own root, not in
  // the scene or template that uses it.
  LoadContext inner(t.path() + ".json");
  // The resolver is needed before the tree exists, so it holds a shared slot for the root pointer
  // that is filled in after the build. Sharing keeps the slot valid for as long as the resolver is
  // kept.
  auto root = std::make_shared<SceneObject*>(nullptr);
  inner.PushResolver([root](const std::string& path) { return FindRelative(*root, path); });
  std::unique_ptr<SceneObject> built = SceneBuilder::BuildObject(t.root(), inner, depth + 1);
  *root = built.get();
  // This runs before BuildObject applies the instance's name and overrides, so paths inside the
  // template are matched against the names the template itself gives.
  inner.ResolveReferences();
  outer.Absorb(inner);
  return inner.failed() ? nullptr : std::move(built);
}

}  // namespace

std::string ObjectTemplate::name() const {
  return ObjectTemplateName(root_);
}

std::unique_ptr<SceneObject> SceneBuilder::BuildObject(const nlohmann::json& entry, LoadContext& c,
                                                       int depth) {
  if (!entry.is_object()) {
    c.Error("expected an object entry {\"name\", \"components\", \"children\", ...}");
    return nullptr;
  }
  if (depth > kMaxTemplateDepth) {
    c.Error("expected templates to nest less than " + std::to_string(kMaxTemplateDepth) +
            " deep (a template that contains itself?)");
    return nullptr;
  }
  std::unique_ptr<SceneObject> object;
  if (entry.contains("template")) {
    LoadContext::Scope at(c, "template");
    if (!entry["template"].is_string()) {
      c.Error("expected a template resource path");
      return nullptr;
    }
    std::string path = entry["template"].get<std::string>();
    TemplateRef t = Resources::Load<ObjectTemplate>(path);
    if (!t) {
      c.Error("expected an existing template, got '" + path + "'");
      return nullptr;
    }
    object = BuildTemplateTree(*t, c, depth);
    if (!object) return nullptr;
  } else {
    object = std::make_unique<SceneObject>("GameObject");
  }
  // nlohmann::json keeps object keys sorted, so the order in the file does not matter: children
  // and components come before overrides, and rect and transform after them. An override can thus
  // reach a child added by this same entry, and the entry's own transform wins over an override of
  // ".".
  for (const auto& [key, value] : entry.items()) {
    if (key == "name") {
      LoadContext::Scope at(c, key);
      if (!value.is_string())
        c.Error("expected the object's name as a text");
      else
        object->SetName(value.get<std::string>());
    } else if (key == "active") {
      LoadContext::Scope at(c, key);
      if (!value.is_boolean())
        c.Error("expected true or false");
      else
        object->SetActive(value.get<bool>());
    } else if (key == "transform") {
      ReadTransform(value, object->transform(), c);
    } else if (key == "rect") {
      ReadRect(value, object->transform(), c);
    } else if (key == "components") {
      ReadComponents(value, *object, c);
    } else if (key == "children") {
      ReadChildren(value, *object, c, depth);
    } else if (key == "overrides") {
      LoadContext::Scope at(c, key);
      if (!entry.contains("template")) {
        c.Error("expected overrides only on a template instance");
        continue;
      }
      if (!value.is_array()) {
        c.Error("expected a list of overrides");
        continue;
      }
      // Overrides apply in list order to the same tree, so one that renames an object changes the
      // path later ones must use.
      for (std::size_t i = 0; i < value.size(); ++i) {
        LoadContext::Scope item(c, std::to_string(i));
        ApplyOverride(value[i], *object, c);
      }
    } else if (key != "template" && key != "comment") {
      LoadContext::Scope at(c, key);
      c.Error(
          "expected name, active, transform, rect, components, children, template or overrides");
    }
  }
  return object;
}

// The caller's roots are touched only on success; until then the objects live in a local list that
// is dropped on failure.
bool SceneBuilder::BuildScene(const nlohmann::json& document, const std::string& file,
                              std::vector<std::unique_ptr<SceneObject>>& roots) {
  LoadContext c(file);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    c.Error("expected {\"objects\": [object entries]}");
    return false;
  }
  std::vector<std::unique_ptr<SceneObject>> built;
  c.PushResolver([&built](const std::string& path) -> SceneObject* {
    // "Canvas/Book/Left" splits into the root name "Canvas" and the child path "Book/Left";
    // without a slash the whole path is the root name. When several roots share a name, a plain
    // name takes the first, while a longer path goes on to the next root if the child is not
    // found.
    std::size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (const auto& root : built) {
      if (root->name() != first) continue;
      if (slash == std::string::npos) return root.get();
      if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
  });
  {
    LoadContext::Scope at(c, "objects");
    const nlohmann::json& objects = document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      LoadContext::Scope item(c, std::to_string(i));
      if (auto object = BuildObject(objects[i], c)) built.push_back(std::move(object));
    }
  }
  c.ResolveReferences();
  if (c.failed()) return false;
  // The move must follow ResolveReferences, since the resolver reads the names of the objects in
  // the local list and moved-out entries are null.
  for (auto& object : built) roots.push_back(std::move(object));
  return true;
}

// Starting at 0 puts the template's root at depth 1, the same as for an instance placed directly
// in a scene.
std::unique_ptr<SceneObject> SceneBuilder::BuildTemplate(const ObjectTemplate& objectTemplate) {
  LoadContext c(objectTemplate.path() + ".json");
  return BuildTemplateTree(objectTemplate, c, 0);
}

}  // namespace engine
