/* Loaded into the storybook by tools/crash_saves.sh: counts the calls that
 * write into the folder CRASH_DIR (opening for writing, write, fsync, close,
 * rename, unlink) and kills the process with SIGKILL at call number
 * CRASH_KILL_AT, just before that call happens. With CRASH_KILL_AT 0 it only
 * lists the calls on standard error, one a line. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long counted = 0;

static int InFolder(const char* path) {
  const char* dir = getenv("CRASH_DIR");
  return dir && path && strncmp(path, dir, strlen(dir)) == 0;
}

static char target[4096];

/* True when the descriptor is a file in the folder; its path is left in target. */
static int FdInFolder(int fd) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, target, sizeof target - 1);
  if (n <= 0) return 0;
  target[n] = '\0';
  return InFolder(target);
}

static void Count(const char* call, const char* what) {
  const char* at = getenv("CRASH_KILL_AT");
  long killAt = at ? atol(at) : 0;
  ++counted;
  if (killAt == 0) {
    dprintf(2, "crash-call %ld %s %s\n", counted, call, what ? what : "");
  } else if (counted == killAt) {
    kill(getpid(), SIGKILL);
  }
}

#define NEXT(name, type) ((type)dlsym(RTLD_NEXT, name))

typedef int (*OpenFunction)(const char*, int, ...);

static int Open(const char* name, const char* path, int flags, va_list args) {
  mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(args, int) : 0;
  if (InFolder(path) && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_DIRECTORY))) Count("open", path);
  return NEXT(name, OpenFunction)(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  int fd = Open("open", path, flags, args);
  va_end(args);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  int fd = Open("open64", path, flags, args);
  va_end(args);
  return fd;
}

ssize_t write(int fd, const void* data, size_t size) {
  if (FdInFolder(fd)) Count("write", target);
  return NEXT("write", ssize_t (*)(int, const void*, size_t))(fd, data, size);
}

int fsync(int fd) {
  if (FdInFolder(fd)) Count("fsync", target);
  return NEXT("fsync", int (*)(int))(fd);
}

int fdatasync(int fd) {
  if (FdInFolder(fd)) Count("fdatasync", target);
  return NEXT("fdatasync", int (*)(int))(fd);
}

int close(int fd) {
  if (FdInFolder(fd)) Count("close", target);
  return NEXT("close", int (*)(int))(fd);
}

int rename(const char* from, const char* to) {
  if (InFolder(to)) Count("rename", to);
  return NEXT("rename", int (*)(const char*, const char*))(from, to);
}

int unlink(const char* path) {
  if (InFolder(path)) Count("unlink", path);
  return NEXT("unlink", int (*)(const char*))(path);
}
