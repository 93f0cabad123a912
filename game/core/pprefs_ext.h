#pragma once
// Shortcuts over the preference store used by the storybook's scenes.
#include <string>

namespace Extensions {

class _PPrefsExt {
 public:
  _PPrefsExt() = delete;

  // The stored value of `key`; when there is none, stores `defaultvalue`
  // (written at once) and returns it, so later plain reads agree.
  static int _HasntKeyGetDefault(const std::string& key, int defaultvalue);
};

}  // namespace Extensions
