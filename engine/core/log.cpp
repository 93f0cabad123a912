/*
 * Keeps one process-wide list of messages and optionally echoes each to standard error. The Info,
 * Warning and Error overloads turn their context into a path string and all end in Write, so an
 * entry stores text and no pointer to the object. Entries, Contains and Count read the same list.
 */
#include "engine/core/log.h"

#include <iostream>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

struct LogState {
  std::vector<LogEntry> entries;
  bool echo = true;
};

// A function-local static is built on first use, so other static initialisers can log too.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

std::string PathOf(const SceneObject* object) {
  return object ? object->Path() : std::string();
}
// A null or released component gives an empty path; the check comes first because object()
// dereferences the owner.
std::string PathOf(const Component* component) {
  return component && !component->released() ? component->object().Path() : std::string();
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string context) {
  LogState& s = State();
  if (s.echo) {
    std::cerr << '[' << LevelName(level) << "] " << message;
    if (!context.empty()) std::cerr << "  (" << context << ')';
    std::cerr << '\n';
  }
  // Dropping the front shifts every remaining entry, so each write costs more once the list is
  // full, but the order stays oldest first.
  if (s.entries.size() >= kMaxKept) s.entries.erase(s.entries.begin());
  // The view may point at a temporary, so the message is copied. The context is moved only after
  // the echo has printed it.
  s.entries.push_back({level, std::string(message), std::move(context)});
}

void Log::Info(std::string_view m) {
  Write(LogLevel::Info, m);
}
void Log::Info(std::string_view m, const SceneObject* c) {
  Write(LogLevel::Info, m, PathOf(c));
}
void Log::Info(std::string_view m, const Component* c) {
  Write(LogLevel::Info, m, PathOf(c));
}
void Log::Warning(std::string_view m) {
  Write(LogLevel::Warning, m);
}
void Log::Warning(std::string_view m, const SceneObject* c) {
  Write(LogLevel::Warning, m, PathOf(c));
}
void Log::Warning(std::string_view m, const Component* c) {
  Write(LogLevel::Warning, m, PathOf(c));
}
void Log::Error(std::string_view m) {
  Write(LogLevel::Error, m);
}
void Log::Error(std::string_view m, const SceneObject* c) {
  Write(LogLevel::Error, m, PathOf(c));
}
void Log::Error(std::string_view m, const Component* c) {
  Write(LogLevel::Error, m, PathOf(c));
}

// This is the live list: a later Write or Clear can invalidate iterators and references into it.
const std::vector<LogEntry>& Log::Entries() {
  return State().entries;
}

bool Log::Contains(std::string_view text) {
  return Count(text) > 0;
}

// Counts entries, not occurrences: a message holding the text twice adds one. An empty text
// matches every entry.
int Log::Count(std::string_view text) {
  int n = 0;
  for (const LogEntry& e : State().entries)
    if (e.message.find(text) != std::string::npos) ++n;
  return n;
}

void Log::Clear() {
  State().entries.clear();
}
void Log::SetEcho(bool echo) {
  State().echo = echo;
}

}  // namespace engine
