// Colour shortcuts over drawn elements and pictures decoded from bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite.h"
#include "engine/render/text_label.h"
#include "engine/ui/dropdown.h"
#include "game/core/extensions/dd_ext.h"
#include "game/core/extensions/graphic_ext.h"
#include "game/core/extensions/rm_ext.h"
#include "game/core/func.h"
#include "tests/support/runtime_fixture.h"

namespace Extensions {
namespace {

using engine::Color;

// A plain red picture whose size is written in its own data, so a test can read back which size
// the decoder used.
std::string Svg(int width, int height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" fill=\"#ff0000\"/></svg>";
}

class WidgetExtensionsTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::SceneObject& o = rt().CreateObject("Imagem");
    graphic_ = &o.AddComponent<engine::Graphic>();
    raw_ = &o.AddComponent<engine::RawImage>();
    // Cleared last, so that entries from building the objects do not count in the tests.
    engine::Log::Clear();
  }
  engine::Graphic* graphic_ = nullptr;
  engine::RawImage* raw_ = nullptr;
};

TEST_F(WidgetExtensionsTest, ColourComponentsSetOrAddedOneByOne) {
  graphic_->SetColor({1, 1, 1, 1});
  // The components are given in the order red, green, blue, opacity. An empty one keeps its
  // present value, and trailing ones may be left out.
  _Graphic::_SetColor(*graphic_, std::nullopt, std::nullopt, std::nullopt, 0.5f);
  EXPECT_EQ(graphic_->color(), (Color{1, 1, 1, 0.5f})) << "only the opacity changes";
  _Graphic::_SetColor(*graphic_, 0.25f, std::nullopt, 0.0f);
  EXPECT_EQ(graphic_->color(), (Color{0.25f, 1, 0, 0.5f}));
  _Graphic::_SetColor(*graphic_);
  EXPECT_EQ(graphic_->color(), (Color{0.25f, 1, 0, 0.5f}));

  graphic_->SetColor({0.9f, 0, 0, 1});
  _Graphic::_SumColor(*graphic_, 0.2f);
  EXPECT_NEAR(graphic_->color().r, 1.1f, 1e-6f) << "no clamping";
  EXPECT_EQ(graphic_->color().a, 1.0f);
  // Blue goes from 0 to -0.5 and opacity from 1 to 0, so sums are not clamped at the lower end
  // either.
  _Graphic::_SumColor(*graphic_, std::nullopt, std::nullopt, -0.5f, -1.0f);
  EXPECT_EQ(graphic_->color().b, -0.5f);
  EXPECT_EQ(graphic_->color().a, 0.0f);
}

TEST_F(WidgetExtensionsTest, ColourFromHtmlTextOrUnchanged) {
  // The text is read as pairs of hex digits: 00, FF, 00 and 80. The last is 128 of 255, an opacity
  // of about 0.5.
  _Graphic::_SetColor(*graphic_, std::string("#00FF0080"));
  EXPECT_NEAR(graphic_->color().g, 1.0f, 1e-6f);
  EXPECT_NEAR(graphic_->color().r, 0.0f, 1e-6f);
  EXPECT_NEAR(graphic_->color().a, 128.0f / 255.0f, 1e-3f);
  const Color before = graphic_->color();
  // Digits that are not hex, an empty text, an unknown name and too few digits: each must leave
  // all four components as they were.
  for (const char* bad : {"#GG0000", "", "verde?", "#12"}) {
    _Graphic::_SetColor(*graphic_, std::string(bad));
    EXPECT_EQ(graphic_->color(), before) << bad;
  }
  EXPECT_TRUE(engine::Log::Entries().empty()) << "an unreadable colour is not reported";
}

TEST_F(WidgetExtensionsTest, SetImagemShowsDecodedPicturesAndKeepsTheViewOnFailure) {
  _RM::SetImagem(*raw_, Svg(5, 7));
  ASSERT_NE(raw_->texture(), nullptr);
  ASSERT_NE(raw_->texture()->picture(), nullptr);
  // Width and height differ, so a mix-up of the two would show.
  EXPECT_EQ(raw_->texture()->picture()->width(), 5) << "the encoded image's own size";
  EXPECT_EQ(raw_->texture()->picture()->height(), 7);

  // Held on to so the check after the failure can compare the very same texture, not just an equal
  // one.
  auto shown = raw_->texture();
  engine::Log::Clear();
  // The size of 4 by 4 does not lead to a blank picture here; the earlier texture stays.
  _RM::SetImagem(*raw_, "not a picture", 4, 4);
  EXPECT_EQ(raw_->texture(), shown);
  EXPECT_TRUE(engine::Log::Contains("Não foi possível carregar a imagem"));
  // The context of the entry is the name of the object that carries the image.
  EXPECT_EQ(engine::Log::Entries().back().context, "Imagem");
}

TEST_F(WidgetExtensionsTest, AlterarImagemShowsAPictureEvenWhenDecodingFails) {
  Storybook::_Func::AlterarImagem(Svg(6, 3), *raw_);
  ASSERT_NE(raw_->texture(), nullptr);
  EXPECT_EQ(raw_->texture()->picture()->width(), 6);

  // Here a failure does replace the view: the earlier picture, 6 wide, gives way to a blank one of
  // 3 by 4.
  Storybook::_Func::AlterarImagem("garbage", *raw_, 3, 4);
  ASSERT_NE(raw_->texture(), nullptr);
  ASSERT_NE(raw_->texture()->picture(), nullptr);
  EXPECT_EQ(raw_->texture()->picture()->width(), 3) << "the blank picture of the asked size";
  EXPECT_EQ(raw_->texture()->picture()->height(), 4);
}

class DropdownExtensionsTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::SceneObject& o = rt().CreateObject("Idiomas");
    caption_ = &rt().CreateObject("Label", &o).AddComponent<engine::TextLabel>();
    dd_ = &o.AddComponent<engine::Dropdown>();
    dd_->captionText = caption_;
    // Attached before the options are added, so the tests also show that filling the list reports
    // no change of value.
    dd_->onValueChanged.AddListener([this](int v) { changes_.push_back(v); });
    dd_->AddOptions(std::vector<std::string>{"X", "Y"});
    engine::Log::Clear();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& option : dd_->options()) out.push_back(option.text);
    return out;
  }
  engine::TextLabel* caption_ = nullptr;
  engine::Dropdown* dd_ = nullptr;
  std::vector<int> changes_;
};

TEST_F(DropdownExtensionsTest, RefreshPicksOrLogsWhyNot) {
  // A valid index sets the value, redraws the caption and notifies the listener once.
  _DD::_Refresh(*dd_, 1);
  EXPECT_EQ(dd_->value(), 1);
  EXPECT_EQ(caption_->text(), "Y");
  EXPECT_EQ(changes_, (std::vector<int>{1}));

  // A negative index is refused with a log entry, and the value picked before stays.
  _DD::_Refresh(*dd_, -1);
  EXPECT_EQ(dd_->value(), 1);
  EXPECT_EQ(engine::Log::Entries().back().message, "O valor para refresh do DD está inválido");
  EXPECT_EQ(engine::Log::Entries().back().context, "Idiomas");

  dd_->options().clear();
  // With no options left the call only logs, under a different message from the one for a bad
  // index.
  _DD::_Refresh(*dd_);
  EXPECT_EQ(engine::Log::Entries().back().message, "DropDown nulo ou sem valor");
  EXPECT_EQ(engine::Log::Entries().size(), 2u);
}

TEST_F(DropdownExtensionsTest, PickAndFindByExactText) {
  EXPECT_EQ(_DD::_GetNumero(*dd_, "Y"), 1);
  // Upper and lower case count as different, and -1 stands for no match.
  EXPECT_EQ(_DD::_GetNumero(*dd_, "y"), -1);
  EXPECT_EQ(_DD::_GetNumero(*dd_, "Z"), -1);
  _DD::_SetDD(*dd_, "Y");
  EXPECT_EQ(_DD::_GetTexto(*dd_), "Y");
  _DD::_SetDD(*dd_, "Z");  // -1 goes to the dropdown, which keeps to its options
  EXPECT_EQ(dd_->value(), 0);
  EXPECT_EQ(_DD::_GetTexto(*dd_), "X");
}

TEST_F(DropdownExtensionsTest, AddingOptionsRefreshesOnlyWhenAsked) {
  // Appends after the existing options without a refresh.
  _DD::_AddStr(*dd_, "Z");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"X", "Y", "Z"}));

  // By default the old options are dropped first, so X, Y and Z are gone.
  _DD::_AddMultipleStr(*dd_, {"A", "B"});
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(caption_->text(), "A") << "refreshed once, at the end";

  // With both flags false the existing options stay and C goes to the end.
  _DD::_AddMultipleStr(*dd_, {"C"}, false, false);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "B", "C"}));
  // Changing the text directly does not redraw the caption, which makes the next refresh visible.
  dd_->options()[0].text = "Novo";
  EXPECT_EQ(caption_->text(), "A");
  _DD::_AddStr(*dd_, "D", true);  // the refresh comes before the append
  EXPECT_EQ(caption_->text(), "Novo");
  EXPECT_EQ(Texts().back(), "D");
  // The value stays at 0 throughout, and none of these refreshes notifies the listener.
  EXPECT_TRUE(changes_.empty());
}

}  // namespace
}  // namespace Extensions
