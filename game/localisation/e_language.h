#pragma once
// The languages the storybook can be read in; the numbers are stored in save
// files, so they never change.
#include <cstdint>

namespace Storybook {

enum class _eLanguage : int32_t { NaoEscolhido = 0, Portugues = 1, English = 2, Español = 3 };

}  // namespace Storybook
