#pragma once
// The one log of the runtime: levels, an optional context object shown by its
// hierarchy path, echoed to standard error and kept in memory for tests.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Component;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string context;  ///< Hierarchy path of the context object, empty when none.
};

class Log {
 public:
  /// Writes a message; the context (if any) is recorded by its hierarchy path.
  static void Write(LogLevel level, std::string_view message, std::string context = {});
  static void Info(std::string_view message);
  static void Info(std::string_view message, const SceneObject* context);
  static void Info(std::string_view message, const Component* context);
  static void Warning(std::string_view message);
  static void Warning(std::string_view message, const SceneObject* context);
  static void Warning(std::string_view message, const Component* context);
  static void Error(std::string_view message);
  static void Error(std::string_view message, const SceneObject* context);
  static void Error(std::string_view message, const Component* context);

  /// Everything logged since the last Clear(), oldest first.
  [[nodiscard]] static const std::vector<LogEntry>& Entries();
  /// True when some entry's message contains the text.
  [[nodiscard]] static bool Contains(std::string_view text);
  /// How many entries' messages contain the text.
  [[nodiscard]] static int Count(std::string_view text);
  static void Clear();
  /// Echo to standard error (on by default; tests may switch it off).
  static void SetEcho(bool echo);
  /// Entries kept in memory before the oldest are dropped (long runs stay bounded).
  static constexpr std::size_t kMaxKept = 10000;
};

}  // namespace engine
