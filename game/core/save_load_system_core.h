#pragma once
// Saves small game values one per file, "<data folder>/<name>.dat", in the
// binary object format the storybook's save files have always used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/games/runner/runner_player_data.h"
#include "game/localisation/e_language.h"

namespace Storybook {

// How a saveable type maps to its one-Int32 class record. Only the types with
// a specialisation can be saved; anything else fails to compile.
template <class T>
struct SaveShape;

template <>
struct SaveShape<_eLanguage> {
  static constexpr std::string_view ClassName = "_eLanguage";
  static constexpr std::string_view MemberName = "value__";
  static int32_t ToInt32(_eLanguage value) { return static_cast<int32_t>(value); }
  // A number outside the known languages would leave the menus without text.
  static std::optional<_eLanguage> FromInt32(int32_t value) {
    if (value < static_cast<int32_t>(_eLanguage::NaoEscolhido) ||
        value > static_cast<int32_t>(_eLanguage::Español)) {
      return std::nullopt;
    }
    return static_cast<_eLanguage>(value);
  }
};

template <>
struct SaveShape<Runner_PlayerData> {
  static constexpr std::string_view ClassName = "Runner_PlayerData";
  static constexpr std::string_view MemberName = "Folhas";
  static int32_t ToInt32(const Runner_PlayerData& data) { return data.Folhas; }
  static std::optional<Runner_PlayerData> FromInt32(int32_t value) {
    return Runner_PlayerData{value};
  }
};

class _SaveLoadSystemCore {
 public:
  _SaveLoadSystemCore() = delete;

  // Library name written into new saves; loading accepts any.
  static inline std::string LibraryName =
      "Storybook, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // Replaces the save PathName atomically (old or new content survives a
  // crash). A refused name is logged and changes nothing. A failed write is
  // logged and leaves the file as it was, but loads of this run give the new
  // value, so a choice holds until the app stops.
  template <class T>
  static void _Save(const T& ObjToSave, const std::string& PathName) {
    WriteInt32(PathName, SaveShape<T>::ClassName, SaveShape<T>::MemberName,
               SaveShape<T>::ToInt32(ObjToSave));
  }

  // The saved value, or ValorBase (logged) when the name is refused or the
  // file is missing, unreadable or not this type's save. Never creates,
  // changes or removes the file.
  template <class T>
  static T _Load(const std::string& PathName, T ValorBase) {
    std::optional<int32_t> stored =
        ReadInt32(PathName, SaveShape<T>::ClassName, SaveShape<T>::MemberName);
    if (!stored) return ValorBase;
    std::optional<T> value = SaveShape<T>::FromInt32(*stored);
    if (!value) {
      ReportOutOfRange(PathName, *stored);
      return ValorBase;
    }
    return *value;
  }

 private:
  static void WriteInt32(const std::string& pathName, std::string_view className,
                         std::string_view memberName, int32_t value);
  static std::optional<int32_t> ReadInt32(const std::string& pathName, std::string_view className,
                                          std::string_view memberName);
  static void ReportOutOfRange(const std::string& pathName, int32_t value);
};

}  // namespace Storybook
