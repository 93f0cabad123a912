#include "engine/render/hidden_parts.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// True when every pixel centre from a's left to b's right lies inside one
// of them: they overlap, touch, or leave a gap too thin to hold a centre.
bool Joined(const DrawContext::Cover& a, const DrawContext::Cover& b) {
  const DrawContext::Cover& left = a.low.x <= b.low.x ? a : b;
  const DrawContext::Cover& right = a.low.x <= b.low.x ? b : a;
  if (right.low.x <= left.high.x) return true;
  return std::ceil(left.high.x - 0.5f) + 0.5f > right.low.x;
}

bool InLine(const DrawContext::Cover& a, const DrawContext::Cover& b) {
  constexpr float kSameRow = 0.5f;
  return std::fabs(a.low.y - b.low.y) < kSameRow && std::fabs(a.high.y - b.high.y) < kSameRow &&
         Joined(a, b);
}

// Whole pixels (y up, high ends excluded).
struct PixelRect {
  int x0, y0, x1, y1;
};
struct Span {
  int low, high;
};

// The parts of low..high outside every span (spans sorted by their low end).
std::vector<Span> Outside(int low, int high, const std::vector<Span>& spans) {
  std::vector<Span> out;
  for (const Span& s : spans) {
    if (s.low > low) out.push_back({low, std::min(s.low, high)});
    low = std::max(low, s.high);
    if (low >= high) return out;
  }
  out.push_back({low, high});
  return out;
}

// More boxes than this cost more calls than they save filling.
constexpr std::size_t kMostBoxes = 6;

}  // namespace

void HiddenParts::Add(const DrawContext::Cover& cover) {
  DrawContext::Cover joined = cover;
  // Joining may bring two held covers in line: take each out as it joins.
  for (bool again = true; again;) {
    again = false;
    for (auto it = covers_.begin(); it != covers_.end(); ++it) {
      if (!InLine(*it, joined)) continue;
      // Only the rows both cover are covered all along.
      joined = {{std::min(it->low.x, joined.low.x), std::max(it->low.y, joined.low.y)},
                {std::max(it->high.x, joined.high.x), std::min(it->high.y, joined.high.y)}};
      covers_.erase(it);
      again = true;
      break;
    }
  }
  covers_.push_back(joined);
}

std::optional<std::vector<ScreenBox>> HiddenParts::ShownBoxes(
    const DrawContext::Bounds& bounds) const {
  if (!bounds.any) return std::nullopt;
  const int width = static_cast<int>(screenSize_.x), height = static_cast<int>(screenSize_.y);
  // The pixels the drawing may touch, a pixel wider for the rasteriser's rounding.
  const PixelRect drawn{std::max(0, static_cast<int>(std::floor(bounds.low.x)) - 1),
                        std::max(0, static_cast<int>(std::floor(bounds.low.y)) - 1),
                        std::min(width, static_cast<int>(std::ceil(bounds.high.x)) + 1),
                        std::min(height, static_cast<int>(std::ceil(bounds.high.y)) + 1)};
  if (drawn.x0 >= drawn.x1 || drawn.y0 >= drawn.y1) return std::nullopt;
  // The whole pixels inside each cover, within the drawing's.
  std::vector<PixelRect> covered;
  for (const DrawContext::Cover& c : covers_) {
    PixelRect r{std::max(drawn.x0, static_cast<int>(std::ceil(c.low.x))),
                std::max(drawn.y0, static_cast<int>(std::ceil(c.low.y))),
                std::min(drawn.x1, static_cast<int>(std::floor(c.high.x))),
                std::min(drawn.y1, static_cast<int>(std::floor(c.high.y)))};
    if (r.x0 < r.x1 && r.y0 < r.y1) covered.push_back(r);
  }
  if (covered.empty()) return std::nullopt;
  // Strips between the covers' top and bottom rows; in each, the columns no
  // cover crosses it in. Strips alike in their columns are one box.
  std::vector<int> rows{drawn.y0, drawn.y1};
  for (const PixelRect& r : covered) rows.insert(rows.end(), {r.y0, r.y1});
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  struct Strip {
    int low, high;
    std::vector<Span> shown;
  };
  std::vector<Strip> strips;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const int low = rows[i], high = rows[i + 1];
    if (low < drawn.y0 || high > drawn.y1) continue;
    std::vector<Span> across;
    for (const PixelRect& r : covered)
      if (r.y0 <= low && r.y1 >= high) across.push_back({r.x0, r.x1});
    std::sort(across.begin(), across.end(),
              [](const Span& a, const Span& b) { return a.low < b.low; });
    std::vector<Span> shown = Outside(drawn.x0, drawn.x1, across);
    auto same = [&](const Strip& s) {
      return s.shown.size() == shown.size() &&
             std::equal(shown.begin(), shown.end(), s.shown.begin(),
                        [](Span a, Span b) { return a.low == b.low && a.high == b.high; });
    };
    if (!strips.empty() && strips.back().high == low && same(strips.back()))
      strips.back().high = high;
    else
      strips.push_back({low, high, std::move(shown)});
  }
  std::vector<ScreenBox> boxes;
  for (const Strip& s : strips)
    for (const Span& x : s.shown) boxes.push_back({x.low, height - s.high, x.high, height - s.low});
  if (boxes.size() > kMostBoxes) return std::nullopt;
  const ScreenBox whole{drawn.x0, height - drawn.y1, drawn.x1, height - drawn.y0};
  if (boxes.size() == 1 && boxes[0] == whole) return std::nullopt;
  return boxes;
}

}  // namespace engine
