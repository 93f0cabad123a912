#pragma once
// Saves small game values one per file, "<data folder>/<name>.dat", in the
// binary object format the storybook's save files have always used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Storybook {

// How a saveable type maps to its one-Int32 class record. Each saveable type
// declares its specialisation next to itself (the core knows only the save
// mechanism); a type without one fails to compile.
template <class T>
struct SaveShape;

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
