// A damaged font file is reported once, not at every text drawn with it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/font_cache.h"
#include "tests/support/content_fixture.h"

namespace {

using engine::FontCache;
using engine::Log;

class FontCacheTest : public testsupport::ContentTest {
 protected:
  void TearDown() override {
    // The cache is shared through Instance(), so clearing it keeps this test's damaged faces from
    // reaching a later test.
    FontCache::Instance().Clear();
    ContentTest::TearDown();
  }
};

TEST_F(FontCacheTest, ADamagedFaceIsReportedOnceAndMeasuringGoesOn) {
  WriteContent(FontCache::kRegularPath, std::string(4096, '\x42'));
  WriteContent(FontCache::kBoldPath, "not a font either");
  MountContent();
  FontCache::Instance().Clear();
  engine::FontMeasurer measurer;
  engine::TextStyle style;
  for (int draw = 0; draw < 50; ++draw) {
    // Sizes 10 to 16 in both weights make 14 styles, and 50 draws ask for each of them at least
    // three times.
    style.size = static_cast<float>(10 + draw % 7);
    style.bold = draw % 2 == 0;
    EXPECT_EQ(FontCache::Instance().Get(style), nullptr);
    EXPECT_GT(measurer.Width("Nina", style), 0);
  }
  // One report per damaged file, not per style or draw; the two counts below split this total by
  // path.
  EXPECT_EQ(Log::Count("could not be opened"), 2);
  EXPECT_EQ(Log::Count(FontCache::kRegularPath), 1);
  EXPECT_EQ(Log::Count(FontCache::kBoldPath), 1);
}

}  // namespace
