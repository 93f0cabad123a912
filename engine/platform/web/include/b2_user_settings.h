// Box2D's settings for the web build: its own defaults, except that the user
// data stays 64 bits wide on a 32-bit machine, as the physics packs an
// object's 64-bit handle into it. Box2D and the storybook are both compiled
// with B2_USER_SETTINGS and this folder on the include path.
#pragma once
#include <stdarg.h>
#include <stdint.h>

#define b2_lengthUnitsPerMeter 1.0f
#define b2_maxPolygonVertices 8

struct B2_API b2BodyUserData {
  b2BodyUserData() { pointer = 0; }
  uint64_t pointer;
};

struct B2_API b2FixtureUserData {
  b2FixtureUserData() { pointer = 0; }
  uint64_t pointer;
};

struct B2_API b2JointUserData {
  b2JointUserData() { pointer = 0; }
  uint64_t pointer;
};

B2_API void* b2Alloc_Default(int32_t size);
B2_API void b2Free_Default(void* mem);

inline void* b2Alloc(int32_t size) {
  return b2Alloc_Default(size);
}

inline void b2Free(void* mem) {
  b2Free_Default(mem);
}

B2_API void b2Log_Default(const char* string, va_list args);

inline void b2Log(const char* string, ...) {
  va_list args;
  va_start(args, string);
  b2Log_Default(string, args);
  va_end(args);
}
