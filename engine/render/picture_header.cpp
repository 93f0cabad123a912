#include "engine/render/picture_header.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

// The numbers of a piece of SVG text (coordinates, sizes, path data), as
// magnitudes; colours (#rgb) and embedded data (base64,...) hold none.
// Calls `each` with every one; stops early when it answers false.
template <class Each>
void EachNumber(std::string_view text, Each each) {
  std::size_t at = 0;
  while (at < text.size()) {
    char c = text[at];
    if (c == '#') {
      do ++at;
      while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])));
      continue;
    }
    if (text.substr(at, 7) == "base64,") {
      at = text.find_first_of("\"'<", at);
      continue;
    }
    bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                  (c == '.' && at + 1 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[at + 1])));
    if (!starts) {
      ++at;
      continue;
    }
    // strtod needs a terminated string: the number's own characters.
    std::size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 text[end] == '.' || text[end] == 'e' || text[end] == 'E' ||
                                 ((text[end] == '-' || text[end] == '+') && end > at &&
                                  (text[end - 1] == 'e' || text[end - 1] == 'E'))))
      ++end;
    std::string number(text.substr(at, end - at));
    if (!each(std::fabs(std::strtod(number.c_str(), nullptr)))) return;
    at = end;
  }
}

// The element around `at`: from its '<' to the end of its tag when it closes
// itself, else to its closing tag (nested elements of its name counted).
std::string_view ElementAround(std::string_view bytes, std::size_t at) {
  std::size_t open = bytes.rfind('<', at);
  if (open == std::string_view::npos) return bytes;
  std::size_t nameEnd = open + 1;
  while (nameEnd < bytes.size() && std::isalnum(static_cast<unsigned char>(bytes[nameEnd])))
    ++nameEnd;
  std::string_view name = bytes.substr(open + 1, nameEnd - open - 1);
  // A style sheet's rule may reach any element.
  if (name == "style") return bytes;
  std::size_t close = bytes.find('>', at);
  if (close == std::string_view::npos) return bytes.substr(open);
  if (bytes[close - 1] == '/') return bytes.substr(open, close + 1 - open);
  int depth = 1;
  std::size_t pos = close;
  const std::string opening = "<" + std::string(name), closing = "</" + std::string(name);
  while (depth > 0) {
    std::size_t nextOpen = bytes.find(opening, pos), nextClose = bytes.find(closing, pos);
    if (nextClose == std::string_view::npos) return bytes.substr(open);
    if (nextOpen != std::string_view::npos && nextOpen < nextClose) {
      ++depth;
      pos = nextOpen + opening.size();
    } else {
      --depth;
      pos = nextClose + closing.size();
    }
  }
  return bytes.substr(open, pos - open);
}

// A dash array as written by hand or by a drawing program: lengths (with a
// unit or a percent), commas and spaces, or a word such as "none".
bool PlainDashList(std::string_view value) {
  while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
  if (value == "none" || value == "inherit") return true;
  return value.find_first_not_of("0123456789.eE+-, \t\r\npxtmcin%") == std::string_view::npos;
}

// The most dashes one dashed element would be cut into: the rasteriser cuts
// a dashed line dash by dash, so a long line under a short dash took it
// minutes (a line longer than float range, for ever). An element's lines are
// at most as long as the sum of its numbers; its dash period is the sum of
// its dash array. Both scale alike when the picture is drawn larger.
// Nothing when measuring would read the file over and over (dashed groups
// nested deep).
std::optional<double> MostDashes(std::string_view bytes) {
  double most = 0;
  std::size_t budget = 16 * bytes.size() + (1 << 20);
  // A damaged file's tags may not close where they seem to, so the rasteriser
  // can put a dash on a line whose numbers lie outside the element read here:
  // a rectangle's four sides as long as the file's largest number bound that.
  double largest = 0;
  EachNumber(bytes, [&largest](double v) {
    largest = std::max(largest, v);
    return std::isfinite(largest);
  });
  static constexpr std::string_view kDashes = "stroke-dasharray";
  for (std::size_t at = bytes.find(kDashes); at != std::string_view::npos;
       at = bytes.find(kDashes, at + kDashes.size())) {
    // Read as written, and (for an attribute) as the rasteriser reads one:
    // from the first quote after the sign, whatever comes before it, to the
    // same quote. A damaged file may mean either; the shorter dash counts.
    std::size_t from = at + kDashes.size();
    while (from < bytes.size() && IsSpace(bytes[from])) ++from;
    std::vector<std::string_view> readings;
    if (from < bytes.size() && bytes[from] == '=') {
      const std::size_t open = bytes.find_first_of("\"'", from);
      if (open == std::string_view::npos) continue;  // no value: nothing dashed
      const std::size_t close = bytes.find(bytes[open], open + 1);
      readings.push_back(
          bytes.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
    }
    while (from < bytes.size() && (IsSpace(bytes[from]) || bytes[from] == '=' ||
                                   bytes[from] == ':' || bytes[from] == '"' || bytes[from] == '\''))
      ++from;
    const std::size_t to = bytes.find_first_of("\"';<>}", from);
    readings.push_back(bytes.substr(from, to == std::string_view::npos ? to : to - from));
    double period = 0;
    for (std::string_view value : readings) {
      // A value that is not a plain list of lengths may be read otherwise by
      // the rasteriser (a damaged attribute taking the next one's value).
      if (!PlainDashList(value)) return std::nullopt;
      double sum = 0;
      EachNumber(value, [&sum](double v) {
        sum += v;
        return true;
      });
      if (sum > 0 && (period <= 0 || sum < period)) period = sum;
    }
    if (!(period > 0)) continue;  // no dashes: the line is drawn whole
    std::string_view element = ElementAround(bytes, at);
    if (element.size() > budget) return std::nullopt;
    budget -= element.size();
    double length = 0;
    EachNumber(element, [&length](double v) {
      length += v;
      return std::isfinite(length);
    });
    most = std::max({most, length / period, 4 * largest / period});
    if (!(most <= kMaxPictureDashes)) break;
  }
  return most;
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
  if (isSvg) {
    std::optional<double> dashes = MostDashes(bytes);
    if (!dashes)
      return "its dashed lines cannot be measured (dashed groups nested too deep, or a dash "
             "list that is not a plain list of lengths)";
    if (!(*dashes <= kMaxPictureDashes))
      return "a dashed line in it would be cut into " + whole(*dashes) + " dashes, more than the " +
             whole(kMaxPictureDashes) + " a line may have";
  }
  if (!isSvg && !PngIsWhole(bytes))
    return "the PNG is cut short (a chunk runs past the end of the file, or the end chunk is "
           "missing)";
  return std::nullopt;
}

}  // namespace engine
