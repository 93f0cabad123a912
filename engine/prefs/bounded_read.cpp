#include "engine/prefs/bounded_read.h"

#include <fstream>
#include <system_error>

namespace engine {

BoundedRead ReadFileUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  BoundedRead result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return result;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > maxBytes) {
    result.tooLarge = true;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return result;
  // Read in pieces up to one byte past the limit, so a file that grew since
  // its size was taken is still refused rather than read whole.
  std::string bytes;
  char chunk[16 * 1024];
  while (bytes.size() <= maxBytes && (in.read(chunk, sizeof chunk) || in.gcount() > 0))
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return result;
  if (bytes.size() > maxBytes) {
    result.tooLarge = true;
    return result;
  }
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace engine
