#include "game/core/save_load_system_core.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/bounded_read.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/nrbf.h"

namespace Storybook {
namespace {

// A save name is one file name inside the data folder: no folder parts, no
// way up, nothing the file system would cut short.
bool IsValidSaveName(const std::string& name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::filesystem::path SaveFile(const std::string& name) {
  return engine::DataFolder::Path() / (name + ".dat");
}

// A save holds one number in a few hundred bytes; anything much larger is
// not ours and is not read into memory.
constexpr std::uintmax_t kMaxSaveBytes = 64 * 1024;

// Values whose save failed, by file: this run goes on with what was chosen
// instead of reading back the old file (or none). A later good save clears it.
struct UnsavedValue {
  std::string className, memberName;
  int32_t value = 0;
};
std::mutex unsavedMutex;
std::map<std::string, UnsavedValue>& UnsavedValues() {
  static std::map<std::string, UnsavedValue> values;
  return values;
}

void RefuseName(const std::string& name) {
  engine::Log::Error("Nome de save inválido: " + name);
}

}  // namespace

void _SaveLoadSystemCore::WriteInt32(const std::string& pathName, std::string_view className,
                                     std::string_view memberName, int32_t value) {
  if (!IsValidSaveName(pathName)) {
    RefuseName(pathName);
    return;
  }
  std::filesystem::path file = SaveFile(pathName);
  bool saved = engine::WriteFileAtomically(
      file, engine::WriteSingleInt32Class(className, memberName, value, LibraryName));
  std::lock_guard lock(unsavedMutex);
  if (saved) {
    UnsavedValues().erase(file.string());
    return;
  }
  engine::Log::Error("Não foi possível salvar em " + file.string() +
                     "; o save anterior foi mantido e o valor novo vale até o fim desta execução");
  UnsavedValues()[file.string()] = {std::string(className), std::string(memberName), value};
}

std::optional<int32_t> _SaveLoadSystemCore::ReadInt32(const std::string& pathName,
                                                      std::string_view className,
                                                      std::string_view memberName) {
  if (!IsValidSaveName(pathName)) {
    RefuseName(pathName);
    return std::nullopt;
  }
  std::filesystem::path file = SaveFile(pathName);
  {
    std::lock_guard lock(unsavedMutex);
    auto unsaved = UnsavedValues().find(file.string());
    if (unsaved != UnsavedValues().end() && unsaved->second.className == className &&
        unsaved->second.memberName == memberName)
      return unsaved->second.value;
  }
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) {
    engine::Log::Warning("Arquivo não encontrado no diretório: " + file.string());
    return std::nullopt;
  }
  engine::BoundedRead bytes = engine::ReadFileUpTo(file, kMaxSaveBytes);
  if (!bytes.bytes) {
    engine::Log::Error("Arquivo de save inválido em " + file.string() +
                       (bytes.tooLarge ? ": maior que " + std::to_string(kMaxSaveBytes) + " bytes"
                                       : std::string(": não foi possível ler o arquivo")));
    return std::nullopt;
  }
  engine::NrbfRead read = engine::ReadSingleInt32Class(*bytes.bytes, className, memberName);
  if (!read) {
    engine::Log::Error("Arquivo de save inválido em " + file.string() + ": " + read.error);
    return std::nullopt;
  }
  return read.value;
}

void _SaveLoadSystemCore::ReportOutOfRange(const std::string& pathName, int32_t value) {
  engine::Log::Error("Arquivo de save inválido em " + SaveFile(pathName).string() + ": o valor " +
                     std::to_string(value) + " não é um valor conhecido");
}

}  // namespace Storybook
