#include "game/storybook/register_book_types.h"

#include "engine/content/registry.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "game/storybook/auto_flip.h"
#include "game/storybook/book.h"
#include "game/storybook/book_page_area.h"
#include "game/storybook/flip_mode.h"
#include "game/storybook/parental_gate.h"
#include "game/storybook/sc_manage_page.h"

namespace Storybook {

void RegisterBookTypes(engine::Registry& registry) {
  if (registry.FindComponent("Book")) return;
  registry.Enum<FlipMode>(
      "FlipMode", {{"RightToLeft", FlipMode::RightToLeft}, {"LeftToRight", FlipMode::LeftToRight}});

  registry.Component<Sc_ManagePage>("Sc_ManagePage")
      .Field("Filho", &Sc_ManagePage::Filho)
      .Field("ApagarFilhos", &Sc_ManagePage::ApagarFilhos)
      .Operation("_SubstituirFilho", &Sc_ManagePage::_SubstituirFilho);

  registry.Component<Book>("Book")
      .Field("canvas", &Book::canvas)
      .Field("BookPanel", &Book::BookPanel)
      .Field("background", &Book::background)
      .Field("bookPages", &Book::bookPages)
      .Field("interactable", &Book::interactable)
      .Field("_CanInitText", &Book::_CanInitText)
      .Field("enableShadowEffect", &Book::enableShadowEffect)
      .Field("currentPage", &Book::currentPage)
      .Field("ClippingPlane", &Book::ClippingPlane)
      .Field("NextPageClip", &Book::NextPageClip)
      .Field("Shadow", &Book::Shadow)
      .Field("ShadowLTR", &Book::ShadowLTR)
      .Field("Left", &Book::Left)
      .Field("LeftNext", &Book::LeftNext)
      .Field("Right", &Book::Right)
      .Field("RightNext", &Book::RightNext)
      .Field("OnFlip", &Book::OnFlip)
      .Field("turnHintDelay", &Book::turnHintDelay)
      .Operation("OnMouseDragRightPage", &Book::OnMouseDragRightPage)
      .Operation("OnMouseDragLeftPage", &Book::OnMouseDragLeftPage)
      .Operation("OnMouseRelease", &Book::OnMouseRelease)
      .Operation("OnMouseTapRightPage", &Book::OnMouseTapRightPage)
      .Operation("ReleasePage", &Book::ReleasePage)
      .Operation("TweenForward", &Book::TweenForward)
      .Operation("TweenBack", &Book::TweenBack)
      .Operation("UpdateBook", &Book::UpdateBook);

  registry.Component<AutoFlip>("AutoFlip")
      .Field("Mode", &AutoFlip::Mode)
      .Field("PageFlipTime", &AutoFlip::PageFlipTime)
      .Field("TimeBetweenPages", &AutoFlip::TimeBetweenPages)
      .Field("DelayBeforeStarting", &AutoFlip::DelayBeforeStarting)
      .Field("AutoStartFlip", &AutoFlip::AutoStartFlip)
      .Field("ControledBook", &AutoFlip::ControledBook)
      .Field("AnimationFramesCount", &AutoFlip::AnimationFramesCount)
      .Operation("StartFlipping", &AutoFlip::StartFlipping)
      .Operation("FlipRightPage", &AutoFlip::FlipRightPage)
      .Operation("FlipLeftPage", &AutoFlip::FlipLeftPage);

  registry.Component<BookPageArea>("BookPageArea")
      .Field("onDragBegin", &BookPageArea::onDragBegin)
      .Field("onDragEnd", &BookPageArea::onDragEnd)
      .Field("onTap", &BookPageArea::onTap);

  registry.Component<ParentalGate>("ParentalGate")
      .Field("holdSeconds", &ParentalGate::holdSeconds)
      .Field("fill", &ParentalGate::fill)
      .Field("onPassed", &ParentalGate::onPassed);
}

void RegisterBookTypes() {
  RegisterBookTypes(engine::Registry::Instance());
}

}  // namespace Storybook
