#include "engine/platform/headless/headless_clock.h"
