// Pictures that declare a size too large to decode are refused from their
// header, with the file named, before any memory is taken for them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/picture_header.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A PNG signature and header chunk declaring the size; no pixel data follows.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes + std::string(4, '\0');
}

// The same with the end chunk: a whole file to the header check.
std::string PngFile(std::uint32_t width, std::uint32_t height) {
  return PngHeader(width, height) + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

std::string Svg(const std::string& attributes) {
  return R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" )" + attributes +
         R"(><rect width="10" height="10"/></svg>)";
}

TEST(PictureHeaderTest, HugePicturesAreRefusedNamingTheFile) {
  const struct {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"PNG of 30,000 x 30,000", PngHeader(30000, 30000), "declares 30000 x 30000 pixels"},
      {"PNG wide and flat", PngHeader(100000, 1), "declares 100000 x 1 pixels"},
      {"SVG of 20,000 x 20,000", Svg(R"(width="20000" height="20000")"), "declares 20000 x 20000"},
      {"SVG sized by its viewBox", Svg(R"(viewBox="0 0 20000 20000")"), "declares 20000 x 20000"},
      {"SVG in metres of millimetres", Svg(R"(width="3000mm" height="10mm")"), "declares 11339 x"},
      {"SVG without a size", Svg(""), "declares no size"},
      {"SVG beyond any pixel count", Svg(R"(width="1e300" height="1")"),
       "declares 1000000000000000 x 1"},
      {"neither PNG nor SVG", "GIF89a\x10\x27\x10\x27", "not a PNG or SVG"},
      // A chunk claiming 1.9 GB had the decoder checksum far past the end for
      // seconds; a file cut short had it read stale bytes for ever.
      {"PNG chunk longer than the file", PngHeader(8, 8) + std::string("\x70\x77\x00\x00cHRM", 8),
       "the PNG is cut short"},
      {"PNG without its end chunk", PngHeader(8, 8), "the PNG is cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    EXPECT_EQ(Picture::FromBytes(c.bytes, "pictures/huge"), nullptr);
    EXPECT_TRUE(Log::Contains("The picture 'pictures/huge' is refused"));
    EXPECT_TRUE(Log::Contains(c.message)) << Log::Entries().back().message;
  }
}

// An SVG's size is read as the rasteriser reads it (checked against the
// bounds, and kept as the picture's size without decoding it): lengths at 96
// dots per inch; a side left out, zero, or in em, ex or a percentage from the
// viewBox; the last of a repeated attribute.
TEST(PictureHeaderTest, SvgSizesAreReadAsTheRasteriserReadsThem) {
  const struct {
    std::string attributes;
    std::optional<DeclaredSize> size;
  } cases[] = {
      {R"(width="40" height="20" viewBox="0 0 400 200")", DeclaredSize{40, 20}},
      {R"(width="40.5px" height=" 20 px ")", DeclaredSize{40.5, 20}},
      {R"(width="1in" height="72pt")", DeclaredSize{96, 96}},
      {R"(width="2.54cm" height="1pc")", DeclaredSize{96, 16}},
      {R"(viewBox="0 0 300 150" stroke-width="9000")", DeclaredSize{300, 150}},
      {R"(width="100" viewBox="0 0 300 150")", DeclaredSize{100, 150}},
      {R"(width = '50%' height="100%" viewBox="0,0,200,100")", DeclaredSize{200, 100}},
      {R"(width="0.2%" height="0.2%" viewBox="0 0 33000 33000")", DeclaredSize{33000, 33000}},
      {R"(width="10em" height="0" viewBox="0 0 30 20")", DeclaredSize{30, 20}},
      {R"(width="10" height="10" width="30000")", DeclaredSize{30000, 10}},
      {R"(width="-10" height="5" viewBox="0 0 10 20")", std::nullopt},
      {R"(width="100" height="0")", std::nullopt},
      {R"(width="100")", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    std::optional<DeclaredSize> size = SvgSize(Svg(c.attributes));
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (!size) continue;
    EXPECT_NEAR(size->width, c.size->width, 1e-9);
    EXPECT_NEAR(size->height, c.size->height, 1e-9);
  }
  EXPECT_EQ(PictureHeaderProblem(PngFile(64, 32), false), std::nullopt);
}

// A 122-byte SVG whose percentages passed the check as 66 pixels a side was
// rasterised at its viewBox's 33,000 (4.4 GB); now it is refused, and a
// picture is never rasterised beyond the bounds whatever size it is drawn at.
TEST(PictureHeaderTest, NoPictureIsRasterisedBeyondTheBounds) {
  Log::Clear();
  EXPECT_EQ(Picture::FromBytes(Svg(R"(width="0.2%" height="0.2%" viewBox="0 0 33000 33000")"),
                               "pictures/flag"),
            nullptr);
  EXPECT_TRUE(Log::Contains("declares 33000 x 33000 pixels"));
  std::shared_ptr<Picture> tall = Picture::FromBytes(Svg(R"(width="1" height="8000")"), "tall");
  ASSERT_NE(tall, nullptr);
  std::string whyNot;
  EXPECT_EQ(tall->Rasterize(16, 128000, &whyNot), nullptr);
  EXPECT_NE(whyNot.find("more than a picture may have"), std::string::npos) << whyNot;
  SDL_Surface* small = tall->Rasterize(4, 100, &whyNot);
  ASSERT_NE(small, nullptr) << whyNot;
  SDL_FreeSurface(small);
  // The part of a picture a millionth of a pixel wide asks for a size an int holds.
  Sprite sliver(tall, Rect{0, 0, 1e-6f, 1e-30f});
  auto [width, height] = sliver.PicturePixelsFor({1e30f, 100});
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
}

// The rasteriser cuts a dashed line dash by dash: a rectangle 10 million
// wide under a dash of 28 took it minutes, and one whose width overflowed a
// float never ended. Such pictures are refused; the app's own dashes pass.
TEST(PictureHeaderTest, DashedLinesCutIntoTooManyDashesAreRefused) {
  auto dashed = [](const std::string& inside) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="560">)" + inside +
           "</svg>";
  };
  const struct {
    const char* what;
    std::string bytes;
    bool refused;
  } cases[] = {
      {"a framed page",
       dashed(R"(<rect x="30" y="30" width="740" height="494" rx="28" fill="none" )"
              R"(stroke="#e8d5ae" stroke-width="5" stroke-dasharray="16 12"/>)"),
       false},
      {"no dashes", dashed(R"(<rect width="1e30" height="5" stroke-dasharray="none"/>)"), false},
      {"a rectangle ten million wide",
       dashed(R"(<rect width="1e7" height="542" stroke="#000" stroke-dasharray="16 12"/>)"), true},
      {"a width beyond float range",
       dashed(R"(<rect width=")" + std::string(98, '7') +
              R"(" height="5" stroke-dasharray="16"/>)"),
       true},
      {"a width beyond double range",
       dashed(R"(<rect width="1e999" height="5" stroke-dasharray="16"/>)"), true},
      {"dashes a hundredth long in a style",
       dashed(R"(<rect width="700" height="542" style="stroke:#000;stroke-dasharray:0.01,0.01"/>)"),
       true},
      {"a dashed group's long line",
       dashed(R"(<g stroke-dasharray="2 2"><line x2="400"/><line x2="9e6"/></g>)"), true},
      {"a huge rectangle whose tag a damaged file left open",
       dashed(R"(<rect width=")" + std::string(90, '3') +
              R"(" height="5" f<svg"none" stroke="#000" stroke-dasharray="16 12"/>)"),
       true},
      {"a dash list that is not one", dashed(R"(<rect width="9" stroke-dasharray=th="800"/>)"),
       true},
      {"dashes after a word left unquoted, read from the quote on",
       dashed(R"(<rect width=")" + std::string(90, '3') +
              R"(" height="5" stroke="#000" stroke-dasharray=none"16 12"/>)"),
       true},
      {"a style sheet's dashes",
       dashed(R"(<style>rect { stroke-dasharray: 1 1 }</style><rect width="9e6" height="1"/>)"),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    std::shared_ptr<Picture> picture = Picture::FromBytes(c.bytes, "pictures/dashes");
    EXPECT_EQ(picture == nullptr, c.refused);
    if (c.refused) {
      EXPECT_TRUE(Log::Contains("dashes, more than the 20000 a line may have") ||
                  Log::Contains("not a plain list of lengths"));
    }
  }
}

}  // namespace
}  // namespace engine
