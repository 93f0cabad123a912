#include "app/process_usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace app {

ProcessUsage ReadProcessUsage() {
  ProcessUsage usage;
  rusage self{};
  if (getrusage(RUSAGE_SELF, &self) == 0) {
    auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    usage.cpuSeconds = seconds(self.ru_utime) + seconds(self.ru_stime);
    // Voluntary switches: a thread blocked (waiting for work or the display)
    // and was woken later.
    usage.wakeUps = self.ru_nvcsw;
  }
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long pages = 0, resident = 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2)
      usage.residentMiB =
          static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    std::fclose(statm);
  }
  return usage;
}

}  // namespace app
