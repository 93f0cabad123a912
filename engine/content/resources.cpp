/*
 * Loads content files by path and shares the results, so asking again for the same path returns
 * the same object without another read. Plain resources go through LoadAny, which uses the loader
 * registered for the C++ type. Records go through LoadRecord, where the JSON names the type and
 * the Registry supplies factory and fields. Content must be mounted and record types registered
 * before the first load. Failed loads are logged but not cached, so a later request tries again.
 */
#include "engine/content/resources.h"

#include <nlohmann/json.hpp>

#include "engine/content/bounded_json.h"
#include "engine/content/object_template.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  Resources::AnyLoader load;
};

// cache is keyed by type and path, since one path can be loaded as different types ("Intro" as
// text from Intro.txt and as a template from Intro.json). records needs only the path, because the
// file itself decides the record's type.
struct ResourceState {
  std::shared_ptr<FileSystem> files;
  std::map<std::type_index, LoaderEntry> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
  std::map<std::string, std::shared_ptr<Record>> records;
};

// Built on first use, because loaders are registered while globals are still being initialised,
// when a plain global might not be constructed yet.
ResourceState& State() {
  static ResourceState state;
  return state;
}

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Text files are a built-in resource type.
const bool textLoaderRegistered = [] {
  Resources::RegisterLoader<TextAsset>({".txt"},
                                       [](const std::string& bytes, const std::string& path) {
                                         auto asset = std::make_shared<TextAsset>();
                                         asset->name = BaseName(path);
                                         asset->text = bytes;
                                         return asset;
                                       });
  Resources::RegisterLoader<ObjectTemplate>(
      {".json"},
      [](const std::string& bytes, const std::string& path) -> std::shared_ptr<ObjectTemplate> {
        std::string parseError;
        // A parse failure becomes a null JSON value, which is not an object, so the one check
        // below covers both broken syntax and a wrong root.
        nlohmann::json root = ParseJsonSafely(bytes, parseError).value_or(nlohmann::json());
        if (!root.is_object()) {
          Log::Error(path +
                     ".json: at /: expected a JSON object entry for the template's root object" +
                     (parseError.empty() ? std::string() : ", found " + parseError));
          return nullptr;
        }
        return std::make_shared<ObjectTemplate>(path, std::move(root));
      });
  return true;
}();

}  // namespace

// The caches are cleared because their entries came from the previous file system and would still
// answer for the same paths. Callers holding a shared_ptr keep their old object.
void Resources::Mount(std::shared_ptr<FileSystem> files) {
  State().files = std::move(files);
  ClearCache();
}

FileSystem* Resources::files() {
  return State().files.get();
}

void Resources::ClearCache() {
  State().cache.clear();
  State().records.clear();
}

void Resources::RegisterAny(std::type_index type, std::vector<std::string> extensions,
                            AnyLoader load) {
  (void)textLoaderRegistered;
  State().loaders[type] = {std::move(extensions), std::move(load)};
}

std::vector<std::string> Resources::ExtensionsFor(std::type_index type, bool isRecord) {
  if (isRecord) return {".json"};
  auto it = State().loaders.find(type);
  return it == State().loaders.end() ? std::vector<std::string>{} : it->second.extensions;
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, const std::string& path,
                                         bool logMissing) {
  ResourceState& s = State();
  auto key = std::make_pair(type, path);
  if (auto hit = s.cache.find(key); hit != s.cache.end()) return hit->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    Log::Error("No loader for the resource type of '" + path + "'");
    return nullptr;
  }
  if (!s.files) {
    Log::Error("Resource '" + path + "' requested before any content was mounted");
    return nullptr;
  }
  // Extensions are tried in registered order and the first file that exists decides: if its loader
  // fails, the remaining extensions are not tried.
  for (const std::string& extension : loader->second.extensions) {
    std::optional<std::string> bytes = s.files->Read(path + extension);
    if (!bytes) continue;
    std::shared_ptr<void> resource = loader->second.load(*bytes, path);
    if (!resource) {
      Log::Error("Resource '" + path + extension + "' could not be read");
      return nullptr;
    }
    s.cache[key] = resource;
    return resource;
  }
  if (logMissing) Log::Warning("Resource not found: '" + path + "'");
  return nullptr;
}

std::shared_ptr<Record> Resources::LoadRecord(const std::string& path, std::type_index wanted,
                                              bool logMismatch) {
  ResourceState& s = State();
  std::shared_ptr<Record> record;
  if (auto hit = s.records.find(path); hit != s.records.end()) {
    record = hit->second;
  } else {
    std::optional<std::string> bytes = s.files ? s.files->Read(path + ".json") : std::nullopt;
    if (!bytes) {
      Log::Warning("Resource not found: '" + path + "'");
      return nullptr;
    }
    LoadContext context(path + ".json");
    std::string parseError;
    nlohmann::json json = ParseJsonSafely(*bytes, parseError).value_or(nlohmann::json());
    if (!json.is_object()) {
      context.Error("expected a JSON object naming its record \"type\"" +
                    (parseError.empty() ? std::string() : ", found " + parseError));
      return nullptr;
    }
    if (!json.contains("type") || !json["type"].is_string()) {
      LoadContext::Scope at(context, "type");
      context.Error("expected the record type name");
      return nullptr;
    }
    const TypeInfo<Record>* info = Registry::Instance().FindRecord(json["type"].get<std::string>());
    // make is empty for a type that is abstract or has no default constructor, so such a type can
    // serve as a base but a file cannot name it.
    if (!info || !info->make) {
      LoadContext::Scope at(context, "type");
      context.Error("expected a registered record type, got '" + json["type"].get<std::string>() +
                    "'");
      return nullptr;
    }
    std::unique_ptr<Record> made = info->make();
    made->name = BaseName(path);
    // A bad field does not end the loop, so one load reports the faults of all fields; failed()
    // below then rejects the record before it reaches the cache.
    for (const auto& [key, value] : json.items()) {
      if (key == "type") continue;
      LoadContext::Scope at(context, key);
      const FieldInfo<Record>* field = info->FindField(key);
      if (!field) {
        context.Error("expected a field of " + info->name + ", got '" + key + "'");
        continue;
      }
      field->load(*made, value, context);
    }
    if (context.failed()) return nullptr;
    record = std::shared_ptr<Record>(std::move(made));
    s.records[path] = record;
  }
  const TypeInfo<Record>* wantedInfo = Registry::Instance().FindRecord(wanted);
  // This only decides about the warning. The record is returned either way, and the dynamic cast
  // in Load or LoadAll turns a wrong type into null.
  bool matches = wanted == std::type_index(typeid(Record)) ||
                 (wantedInfo && std::type_index(DynamicType(*record)) == wanted);
  if (!matches && logMismatch)
    Log::Warning("Resource '" + path + "' is not a record of the requested type");
  return record;
}

std::vector<std::string> Resources::PathsIn(const std::string& folder,
                                            const std::vector<std::string>& extensions) {
  std::vector<std::string> paths;
  if (!State().files) return paths;
  for (const std::string& file : State().files->List(folder)) {
    for (const std::string& extension : extensions) {
      // The strict size test drops a file named just ".json", which would leave an empty name. In
      // folder "Languages", "English.json" has 12 characters and the extension 5, so the first 7
      // are kept, giving "Languages/English".
      if (file.size() > extension.size() &&
          file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
        paths.push_back(folder + "/" + file.substr(0, file.size() - extension.size()));
        break;
      }
    }
  }
  return paths;
}

}  // namespace engine
