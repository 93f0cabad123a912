/*
 * Looks up an integer preference: an existing key wins over defaultvalue, and a missing one is
 * created with it.
 */
#include "game/core/pprefs_ext.h"

#include "engine/prefs/preferences.h"

namespace Extensions {

int _PPrefsExt::_HasntKeyGetDefault(const std::string& key, int defaultvalue) {
  if (engine::Preferences::HasKey(key)) return engine::Preferences::GetInt(key);
  engine::Preferences::SetInt(key, defaultvalue);
  return defaultvalue;
}

}  // namespace Extensions
