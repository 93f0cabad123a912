#include "game/storybook/register_writing_types.h"

#include "engine/content/registry.h"
#include "engine/render/canvas.h"
#include "game/storybook/book_runner_select_end_books.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/book_script_i_end_left.h"
#include "game/storybook/book_script_i_end_right.h"
#include "game/storybook/book_script_i_option_target_tp.h"
#include "game/storybook/book_script_i_right.h"
#include "game/storybook/book_script_option_base.h"
#include "game/storybook/book_script_show_button.h"
#include "game/storybook/book_script_texte_append.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {

void RegisterWritingTypes(engine::Registry& registry) {
  if (registry.FindComponent("Sc_WritingTP")) return;

  registry.Component<Sc_WritingTP>("Sc_WritingTP")
      .Field("StartOnInit", &Sc_WritingTP::StartOnInit)
      .Field("_Next", &Sc_WritingTP::_Next)
      .Field("_LetterTime", &Sc_WritingTP::_LetterTime)
      .Operation("_StartWrite", &Sc_WritingTP::_StartWrite)
      .Operation("_AppendText", &Sc_WritingTP::_AppendText);
  registry.Component<BookScript_TexteAppend>("BookScript_TexteAppend")
      .Field("Text2Append", &BookScript_TexteAppend::Text2Append)
      .Field("TargetScriptTP", &BookScript_TexteAppend::TargetScriptTP)
      .Field("_Next", &BookScript_TexteAppend::_Next)
      .Operation("_StartWrite", &BookScript_TexteAppend::_StartWrite);
  registry.Component<BookScript_IRight>("BookScript_IRight")
      .Field("MyTP", &BookScript_IRight::MyTP)
      .Operation("_StartRight", &BookScript_IRight::_StartRight);
  registry.Component<BookScript_IEndLeft>("BookScript_IEndLeft")
      .Operation("_FinishLeft", &BookScript_IEndLeft::_FinishLeft);
  registry.Component<BookScript_IEndRight>("BookScript_IEndRight")
      .Operation("_EndRight", &BookScript_IEndRight::_EndRight);
  registry.Component<BookScript_ShowButton>("BookScript_ShowButton")
      .Operation("_ShowButton", &BookScript_ShowButton::_ShowButton);

  registry.Component<BookScript_ClickOptions>("BookScript_ClickOptions")
      .Field("MyCanvas", &BookScript_ClickOptions::MyCanvas)
      .Field("_MyText", &BookScript_ClickOptions::_MyText)
      .Field("_Next", &BookScript_ClickOptions::_Next)
      .Field("_AddToButton", &BookScript_ClickOptions::_AddToButton)
      .Field("_PointValueDecision", &BookScript_ClickOptions::_PointValueDecision);
  registry.Component<BookScript_IOptionTargetTP>("BookScript_IOptionTargetTP");
  registry.Component<BookScript_OptionBase>("BookScript_OptionBase")
      .Field("NextTextToWrite", &BookScript_OptionBase::NextTextToWrite)
      .Field("Answer_1_Title", &BookScript_OptionBase::Answer_1_Title)
      .Field("Answer_1_TextAppend", &BookScript_OptionBase::Answer_1_TextAppend)
      .Field("Answer_2_Title", &BookScript_OptionBase::Answer_2_Title)
      .Field("Answer_2_TextAppend", &BookScript_OptionBase::Answer_2_TextAppend)
      .Operation("_ActiveAnswer", &BookScript_OptionBase::_ActiveAnswer);
  registry.Component<BookRunner_SelectEndBooks>("BookRunner_SelectEndBooks")
      .Field("Book_here", &BookRunner_SelectEndBooks::Book_here)
      .Field("BookPages_EndA", &BookRunner_SelectEndBooks::BookPages_EndA)
      .Field("BookPages_EndB", &BookRunner_SelectEndBooks::BookPages_EndB)
      .Field("StartOnInit", &BookRunner_SelectEndBooks::StartOnInit)
      .Operation("_UpdateBook", &BookRunner_SelectEndBooks::_UpdateBook);
}

void RegisterWritingTypes() {
  RegisterWritingTypes(engine::Registry::Instance());
}

}  // namespace Storybook
