#pragma once
// Small persistent integer settings (volume, chosen options, progress flags),
// kept as a human-readable JSON object of name -> integer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  /// Opens the store kept in `file`. A missing file is an empty store. A file
  /// that cannot be read or is not a JSON object of integers is logged with its
  /// path, renamed aside to "<file>.damaged-<n>" (never overwritten or
  /// deleted) and the store starts empty. If it cannot be moved aside, the
  /// store stays empty and refuses to write so the damaged file survives.
  explicit PreferenceStore(std::filesystem::path file);

  /// The file this store reads and writes.
  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  /// True when a value is stored under `key`.
  [[nodiscard]] bool HasKey(std::string_view key) const;
  /// The value under `key`, or `defaultValue` when there is none.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  /// Stores the value and writes the file at once (atomically). Returns false,
  /// logged, when the file could not be written (the value is still kept for
  /// this run) or when the key is not valid UTF-8 (nothing is stored).
  bool SetInt(std::string_view key, int value);
  /// Stores the value for this run and leaves the write to Flush(): for a
  /// value that changes many times in a row (a slider being dragged). False,
  /// logged, when the key is not valid UTF-8.
  bool SetIntLater(std::string_view key, int value);
  /// Writes values stored by SetIntLater, if any; false when the write failed.
  bool Flush();
  /// Removes `key` and writes the file at once; false when the write failed.
  bool DeleteKey(std::string_view key);
  /// Removes every key and writes the file at once; false when the write failed.
  bool DeleteAll();

  /// A store file larger than this is damaged (a real one holds a few keys).
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
  /// Suffix before the number of a store that was moved aside as damaged.
  static constexpr std::string_view kDamagedSuffix = ".damaged-";

 private:
  void Load();
  void MoveAside(const std::string& reason);
  bool Persist();

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> values_;
  bool Store(std::string_view key, int value);

  bool writable_ = true;
  bool saved_ = true;  // False after a failed write, so an unchanged value is still retried.
};

/// One process-wide store in "<folder>/preferences.json", for code that has no
/// store of its own to hand. Used before Open, it opens the current
/// DataFolder::Path() and follows that folder when it later changes; a folder
/// given to Open stays until Close.
class Preferences {
 public:
  Preferences() = delete;

  /// Opens (or reopens) the store in `folder`; it stays the current one until Close.
  static void Open(const std::filesystem::path& folder);
  /// Writes what is waiting and forgets the current store; the next use opens
  /// the data folder's store.
  static void Close();
  /// As PreferenceStore::HasKey on the current store.
  [[nodiscard]] static bool HasKey(std::string_view key);
  /// As PreferenceStore::GetInt on the current store.
  [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
  /// As PreferenceStore::SetInt on the current store (written at once).
  static bool SetInt(std::string_view key, int value);
  /// As PreferenceStore::SetIntLater on the current store.
  static bool SetIntLater(std::string_view key, int value);
  /// As PreferenceStore::Flush on the current store (Close flushes too).
  static bool Flush();
  /// As PreferenceStore::DeleteKey on the current store (written at once).
  static bool DeleteKey(std::string_view key);
  /// As PreferenceStore::DeleteAll on the current store (written at once).
  static bool DeleteAll();

  /// The store's file name inside its folder.
  static constexpr const char* kFileName = "preferences.json";
};

}  // namespace engine
