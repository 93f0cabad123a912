#include "engine/render/picture_header.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of attribute `name` inside the element text `tag`; the last one
// when it is given twice, as the rasteriser takes it.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  std::optional<std::string_view> found;
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    std::size_t pos = at + name.size();
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    if (pos >= tag.size() || tag[pos] != '=') continue;
    ++pos;
    while (pos < tag.size() && IsSpace(tag[pos])) ++pos;
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) continue;
    std::size_t end = tag.find(tag[pos], pos + 1);
    if (end == std::string_view::npos) break;
    found = tag.substr(pos + 1, end - pos - 1);
  }
  return found;
}

// A side in pixels as the rasteriser reads it, at 96 dots per inch: 0 for a
// unit it does not turn into pixels (em, ex, a percentage) or for no number,
// which has it take the viewBox's side instead; negative is left negative.
double RasterLength(std::string_view text) {
  std::string value(text);
  char* end = nullptr;
  double number = std::strtod(value.c_str(), &end);
  if (end == value.c_str() || !std::isfinite(number)) return 0;
  std::string_view unit(end);
  while (!unit.empty() && IsSpace(unit.front())) unit.remove_prefix(1);
  while (!unit.empty() && IsSpace(unit.back())) unit.remove_suffix(1);
  if (unit.empty() || unit == "px") return number;
  if (unit == "pt") return number * 96.0 / 72.0;
  if (unit == "pc") return number * 16;
  if (unit == "mm") return number * 96.0 / 25.4;
  if (unit == "cm") return number * 96.0 / 2.54;
  if (unit == "in") return number * 96;
  return 0;
}

// Every chunk, with its checksum, lies inside the file, up to the end chunk.
// The decoder does not notice a read past the end: a chunk claiming more
// bytes than the file holds had it checksum gigabytes, and a file cut short
// had it read the same stale bytes for ever.
bool PngIsWhole(std::string_view bytes) {
  std::size_t at = 8;
  while (at + 12 <= bytes.size()) {
    std::size_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 12) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += 12 + length;
  }
  return false;
}

// The root element's size attributes and its viewBox's size.
struct SvgRoot {
  std::optional<std::string_view> width, height;
  std::optional<DeclaredSize> box;
};

std::optional<SvgRoot> ReadSvgRoot(std::string_view bytes) {
  std::size_t open = bytes.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  std::size_t close = bytes.find('>', open);
  std::string_view tag = bytes.substr(open, close == std::string_view::npos ? close : close - open);

  SvgRoot root;
  if (auto viewBox = Attribute(tag, "viewBox")) {
    std::string numbers(*viewBox);
    for (char& c : numbers)
      if (c == ',') c = ' ';
    const char* at = numbers.c_str();
    double values[4] = {0, 0, 0, 0};
    int read = 0;
    for (; read < 4; ++read) {
      char* end = nullptr;
      values[read] = std::strtod(at, &end);
      if (end == at) break;
      at = end;
    }
    if (read == 4 && std::isfinite(values[2]) && std::isfinite(values[3]))
      root.box = DeclaredSize{std::fabs(values[2]), std::fabs(values[3])};
  }
  root.width = Attribute(tag, "width");
  root.height = Attribute(tag, "height");
  return root;
}

}  // namespace

std::optional<DeclaredSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the first chunk: its length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return DeclaredSize{static_cast<double>(BigEndian32(bytes, 16)),
                      static_cast<double>(BigEndian32(bytes, 20))};
}

std::optional<DeclaredSize> SvgSize(std::string_view bytes) {
  std::optional<SvgRoot> root = ReadSvgRoot(bytes);
  if (!root) return std::nullopt;
  auto side = [](const std::optional<std::string_view>& attribute,
                 std::optional<double> fromBox) -> std::optional<double> {
    double length = attribute ? RasterLength(*attribute) : 0;
    if (length == 0) return fromBox;
    return length;
  };
  std::optional<double> w =
      side(root->width, root->box ? std::optional(root->box->width) : std::nullopt);
  std::optional<double> h =
      side(root->height, root->box ? std::optional(root->box->height) : std::nullopt);
  if (!w || !h || !(*w > 0) || !(*h > 0)) return std::nullopt;
  return DeclaredSize{*w, *h};
}

bool RasterFits(double width, double height) {
  return width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

std::optional<std::string> PictureHeaderProblem(std::string_view bytes, bool isSvg) {
  std::optional<DeclaredSize> size = isSvg ? SvgSize(bytes) : PngSize(bytes);
  if (!size)
    return isSvg ? "the SVG declares no size (width and height, or a viewBox)"
                 : "it is not a PNG or SVG picture";
  // Clamped before the cast: a declared size may be any double.
  auto whole = [](double v) {
    return std::to_string(static_cast<long long>(std::ceil(std::min(v, 1e15))));
  };
  if (!RasterFits(size->width, size->height))
    return "it declares " + whole(size->width) + " x " + whole(size->height) +
           " pixels, more than the " + whole(kMaxPictureSide) + " per side and " +
           whole(kMaxPicturePixels) + " in all a picture may have";
  if (!isSvg && !PngIsWhole(bytes))
    return "the PNG is cut short (a chunk runs past the end of the file, or the end chunk is "
           "missing)";
  return std::nullopt;
}

}  // namespace engine
