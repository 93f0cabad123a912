/*
 * Keeps integer settings in memory and mirrors them to a JSON file that is rewritten whole on each
 * save. Loading either accepts the entire document or moves it aside, and a file that cannot be
 * moved blocks writing. The saved_ flag links the setters, Flush and the deletes: while it is
 * false, the next of them that saves writes everything waiting. The static Preferences functions
 * share one store behind a mutex and choose it on use.
 */
#include "engine/prefs/preferences.h"

#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/bounded_read.h"
#include "engine/prefs/data_folder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Serialising with the default settings throws type_error on invalid UTF-8, so the library itself
// does the check. Store relies on it to keep Persist's dump from throwing on a bad key.
bool IsValidUtf8(std::string_view text) {
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

bool FitsInt(const Json& value) {
  // Large unsigned values count as integers to the parser but do not fit an int.
  if (value.is_number_unsigned()) {
    // Compared as unsigned: 3000000000 is refused here, and 18446744073709551615 would turn into
    // -1 if it were read as int64_t first.
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  auto wide = value.get<std::int64_t>();
  return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}

// The reason the document is not a store, or nullopt when it is one.
std::optional<std::string> CheckShape(const Json& document) {
  if (!document.is_object()) return "the top level is not a JSON object";
  for (const auto& [key, value] : document.items()) {
    // Must precede FitsInt, which reads the value as an integer.
    if (!value.is_number_integer()) return "the value of \"" + key + "\" is not an integer";
    if (!FitsInt(value)) return "the value of \"" + key + "\" does not fit a 32-bit integer";
  }
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void PreferenceStore::Load() {
  std::error_code ec;
  // Looks at the link itself, so a link whose target is gone is not taken for a missing file.
  auto status = std::filesystem::symlink_status(file_, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;

  BoundedRead read = ReadFileUpTo(file_, kMaxFileBytes);
  if (!read.bytes) {
    MoveAside(read.tooLarge ? "it is larger than " + std::to_string(kMaxFileBytes) + " bytes"
                            : std::string("the file cannot be read"));
    return;
  }
  Json document;
  try {
    document = Json::parse(*read.bytes);
  } catch (const Json::exception& error) {
    // Besides syntax errors, a number beyond the range of a double is refused.
    MoveAside(std::string("it is not valid JSON: ") + error.what());
    return;
  }
  if (auto problem = CheckShape(document)) {
    MoveAside(*problem);
    return;
  }
  // Runs only after every entry has passed, so a bad document never leaves part of its values
  // behind.
  for (const auto& [key, value] : document.items()) values_.emplace(key, value.get<int>());
}

// Finds the first free number: with .damaged-1 and .damaged-2 present the file becomes .damaged-3.
// The name is tested first because a rename can replace an existing file.
void PreferenceStore::MoveAside(const std::string& reason) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::filesystem::path aside = file_;
    aside += std::string(kDamagedSuffix) + std::to_string(n);
    if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found)
      continue;
    // Overwrites ec, so the test below concerns the rename alone.
    std::filesystem::rename(file_, aside, ec);
    if (!ec) {
      Log::Warning("Preferences file " + file_.string() + " is damaged (" + reason +
                   "); kept it as " + aside.string() + " and started with empty preferences");
      return;
    }
    break;
  }
  // Stays false for the life of this store; Persist then refuses each write, which keeps the
  // damaged file as it is.
  writable_ = false;
  Log::Error("Preferences file " + file_.string() + " is damaged (" + reason +
             ") and could not be moved aside (" + ec.message() +
             "); using empty preferences without saving them");
}

bool PreferenceStore::Persist() {
  if (!writable_) {
    saved_ = false;
    Log::Error("Preferences not saved: " + file_.string() +
               " is damaged and was left in place to be looked at");
    return false;
  }
  Json document = Json::object();
  for (const auto& [key, value] : values_) document[key] = value;
  // Remembers the outcome, so after a failed write the next SetInt or Flush tries again even when
  // no value has changed.
  saved_ = WriteFileAtomically(file_, document.dump(2) + "\n");
  return saved_;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

// Changes memory only. Storing 5 over 5 leaves saved_ alone, so SetInt then causes no write; a new
// key or another value clears it.
bool PreferenceStore::Store(std::string_view key, int value) {
  // The file is JSON, which can only hold UTF-8 names.
  if (!IsValidUtf8(key)) {
    Log::Error("Preference not set: its key is not valid UTF-8 (store " + file_.string() + ")");
    return false;
  }
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), value);
    saved_ = false;
  } else if (found->second != value) {
    found->second = value;
    saved_ = false;
  }
  return true;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
  if (!Store(key, value)) return false;
  // A write here also carries values left waiting by SetIntLater, since Persist writes the whole
  // map.
  return saved_ || Persist();
}

bool PreferenceStore::SetIntLater(std::string_view key, int value) {
  return Store(key, value);
}

bool PreferenceStore::Flush() {
  return saved_ || Persist();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  // Nothing to remove, but earlier changes that are still waiting are written.
  if (found == values_.end()) return saved_ || Persist();
  values_.erase(found);
  return Persist();
}

bool PreferenceStore::DeleteAll() {
  values_.clear();
  return Persist();
}

namespace {

struct CurrentStore {
  std::mutex mutex;
  std::unique_ptr<PreferenceStore> store;
  // True only for a store that StoreInUse opened itself; a store given by Open is not swapped when
  // the data folder changes.
  bool followsDataFolder = false;
};

// Created on first call, which the language makes thread-safe and independent of the order of
// static initialisation.
CurrentStore& Current() {
  static CurrentStore current;
  return current;
}

// Call with the mutex held.
PreferenceStore& StoreInUse(CurrentStore& current) {
  // Asks for the data folder again on each use, so a changed folder is noticed at the next call.
  if (!current.store || current.followsDataFolder) {
    std::filesystem::path file = DataFolder::Path() / Preferences::kFileName;
    if (!current.store || current.store->File() != file) {
      // The store does not write when destroyed, so values from SetIntLater must be flushed to the
      // old file before it is replaced.
      if (current.store) current.store->Flush();
      current.store = std::make_unique<PreferenceStore>(file);
      current.followsDataFolder = true;
    }
  }
  return *current.store;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  current.store = std::make_unique<PreferenceStore>(folder / kFileName);
  current.followsDataFolder = false;
}

// Flushes before the reset for the same reason: dropping the store would lose waiting values.
void Preferences::Close() {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  if (current.store) current.store->Flush();
  current.store.reset();
  current.followsDataFolder = false;
}

// This and the functions below hold the mutex for the whole call, so the store cannot be replaced
// while it is in use.
bool Preferences::HasKey(std::string_view key) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).HasKey(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).GetInt(key, defaultValue);
}

bool Preferences::SetInt(std::string_view key, int value) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).SetInt(key, value);
}

bool Preferences::SetIntLater(std::string_view key, int value) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).SetIntLater(key, value);
}

// Does not go through StoreInUse, so flushing neither opens a store nor moves to a changed folder.
bool Preferences::Flush() {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  // Nothing is waiting in a store that was never opened.
  return !current.store || current.store->Flush();
}

bool Preferences::DeleteKey(std::string_view key) {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).DeleteKey(key);
}

bool Preferences::DeleteAll() {
  auto& current = Current();
  std::lock_guard lock(current.mutex);
  return StoreInUse(current).DeleteAll();
}

}  // namespace engine
