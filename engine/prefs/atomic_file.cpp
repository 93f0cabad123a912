#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Reached through a function: the hook may be set while other files' statics
// are made, before this file's would be.
std::function<void()>& AfterWrite() {
  static std::function<void()> hook;
  return hook;
}

std::string ErrnoText(int error) {
  return std::system_category().message(error);
}

void LogFailure(const std::filesystem::path& target, std::string_view what, int error) {
  Log::Error("Could not write " + target.string() + ": " + std::string(what) + " (" +
             ErrnoText(error) + ")");
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// Names are unique per process (pid) and per call (counter); O_EXCL below
// still guards against a stale file left by an earlier crash.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target, unsigned attempt) {
  static std::atomic<unsigned long> counter{0};
  std::filesystem::path name = target;
  name += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
          std::to_string(counter++) + "-" + std::to_string(attempt);
  return name;
}

constexpr std::string_view kWriteCheckMark = ".write-check-";

// The pid a write check's name carries (".write-check-<pid>"), else nothing.
std::optional<long> CheckerOf(std::string_view name) {
  if (name.substr(0, kWriteCheckMark.size()) != kWriteCheckMark) return std::nullopt;
  std::string_view digits = name.substr(kWriteCheckMark.size());
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stol(std::string(digits));
}

// The writer's pid when `name` is one of our temporary names
// ("<file>.tmp-<pid>-<n>-<attempt>" or a write check), else nothing.
std::optional<long> WriterOf(const std::string& name) {
  if (std::optional<long> checker = CheckerOf(name)) return checker;
  std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
  long numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits > 18) return std::nullopt;
    numbers[i] = std::stol(std::string(rest.substr(0, digits)));
    rest.remove_prefix(digits);
    if (i < 2) {
      if (rest.empty() || rest.front() != '-') return std::nullopt;
      rest.remove_prefix(1);
    }
  }
  if (!rest.empty()) return std::nullopt;
  return numbers[0];
}

bool ProcessIsGone(long pid) {
  if (pid <= 0 || pid == ::getpid()) return pid <= 0;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here is not worth failing the
// write for, as the new content is already in place.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      Log::Error("Could not write " + target.string() + ": cannot create folder " +
                 folder.string() + " (" + ec.message() + ")");
      return false;
    }
  }

  std::filesystem::path temporary;
  int fd = -1;
  for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryNameFor(target, attempt);
    // 0666 lets the user's umask decide the final permissions, as for any new file.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    LogFailure(target, "cannot create a temporary file", errno);
    return false;
  }

  const char* failedStep = nullptr;
  if (!WriteAll(fd, bytes)) {
    failedStep = "write failed";
  } else if (::fsync(fd) != 0) {
    failedStep = "flush to disk failed";
  }
  int error = errno;
  if (::close(fd) != 0 && failedStep == nullptr) {
    failedStep = "close failed";
    error = errno;
  }
  if (failedStep == nullptr && ::rename(temporary.c_str(), target.c_str()) != 0) {
    failedStep = "cannot replace the file";
    error = errno;
  }
  if (failedStep != nullptr) {
    ::unlink(temporary.c_str());
    LogFailure(target, failedStep, error);
    return false;
  }
  SyncFolder(folder);
  if (AfterWrite()) AfterWrite()();
  return true;
}

void SetAfterWrite(std::function<void()> flush) {
  AfterWrite() = std::move(flush);
}

std::filesystem::path WriteCheckFileIn(const std::filesystem::path& folder) {
  return folder / (std::string(kWriteCheckMark) + std::to_string(::getpid()));
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::optional<long> writer = WriterOf(it->path().filename().string());
    std::error_code fileError;
    if (!writer || !it->is_regular_file(fileError)) continue;
    auto written = fs::last_write_time(it->path(), fileError);
    bool old = !fileError && now - written > std::chrono::minutes(1);
    // A live writer's file is left alone: another copy of the app may be saving.
    if (!ProcessIsGone(*writer) && !old) continue;
    if (fs::remove(it->path(), fileError)) ++removed;
  }
  return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // istream::read turns a failing read into badbit instead of an exception.
  std::string bytes;
  char chunk[64 * 1024];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
