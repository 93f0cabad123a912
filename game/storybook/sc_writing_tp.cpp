#include "game/storybook/sc_writing_tp.h"

#include <utility>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_utf8.h"
#include "engine/ui/event_system.h"
#include "game/core/func.h"
#include "game/storybook/book.h"
#include "game/storybook/narration/narration_voices.h"
#include "game/storybook/narration/page_narrator.h"

namespace Storybook {
namespace {

constexpr const char* kTypingRoutine = "Writetext";
constexpr float kStartCheckInterval = 0.1f;

int LengthOf(const std::string& text) {
  return static_cast<int>(engine::utf8::Length(text));
}

}  // namespace

void Sc_WritingTP::OnSwitchOn() {
  if (!started() && !takenUp_) HideUntilStart();
}

void Sc_WritingTP::HideUntilStart() {
  auto* label = object().GetComponent<engine::RichTextLabel>();
  if (!label || hiddenFrom_) return;
  hiddenFrom_ = label->maxVisibleCharacters;
  label->SetMaxVisibleCharacters(0);
}

void Sc_WritingTP::ShowAgain() {
  auto* label = object().GetComponent<engine::RichTextLabel>();
  if (label && hiddenFrom_) label->SetMaxVisibleCharacters(*hiddenFrom_);
  hiddenFrom_.reset();
}

void Sc_WritingTP::OnStart() {
  ShowAgain();
  _TPHere = object().GetComponent<engine::RichTextLabel>();
  engine::RichTextLabel* label = _TPHere.Get();
  if (!label) {
    engine::Log::Error("Sc_WritingTP sem RichTextLabel no mesmo objeto", this);
    return;
  }
  std::vector<Book*> books = engine::Runtime::Current().FindAll<Book>();
  BookInScene = books.empty() ? nullptr : books.front();

  if (takenUp_) {
    WritingProgress progress = std::move(*takenUp_);
    takenUp_.reset();
    checked_ = true;
    SetTextToWrite(std::move(progress.whole));
    label->SetTextWithin(progress.shown, Text2Write);
    TextPosition = LengthOf(progress.shown);
    if (progress.typing) StartTyping();
    return;
  }

  SetTextToWrite(label->text());
  label->SetText("");

  // The check may outlive this component on another host: it holds a weak
  // reference and counts as done once the typewriter is gone.
  engine::Ref<Sc_WritingTP> self(this);
  _Func::_ForceTo(
      [self]() {
        Sc_WritingTP* writer = self.Get();
        return !writer || writer->WhenInteractable();
      },
      kStartCheckInterval, object().GetComponent<engine::Component>());
}

void Sc_WritingTP::OnSwitchOff() {
  Escrevendo = false;
  // A typewriter switched off before it started leaves its text as it was.
  ShowAgain();
}

bool Sc_WritingTP::WhenInteractable() {
  Book* book = Book::_.Get();
  if (book && book->pageDragging) return false;
  // Locked before typing starts: a text that ends in its first step (an
  // empty one) may run the whole chain up to the unlock at once, and that
  // unlock must not be undone afterwards.
  if (book) book->interactable = false;
  // Without a book there is nothing to wait for.
  Book* inScene = BookInScene.Get();
  bool allowed = inScene ? inScene->_CanInitText : book == nullptr;
  checked_ = true;
  // A request that came before the check (the text before this one was empty
  // and handed over at once) is kept now.
  if (std::exchange(typeWhenChecked_, false) || (StartOnInit && allowed)) StartTyping();
  return true;
}

std::optional<WritingProgress> Sc_WritingTP::Progress() const {
  // A copy not started yet that is to take up a text stands where that text stood.
  if (takenUp_) return takenUp_;
  if (!checked_) return std::nullopt;
  const engine::RichTextLabel* label = _TPHere.Get();
  return WritingProgress{label ? label->text() : std::string(), Text2Write, Escrevendo};
}

void Sc_WritingTP::TakeUp(WritingProgress progress) {
  // Shown at once: until the copy starts, its label holds the template's
  // text (with a decision's marker), which must not be drawn meanwhile.
  ShowAgain();
  if (auto* label = object().GetComponent<engine::RichTextLabel>()) label->SetText(progress.shown);
  takenUp_ = std::move(progress);
}

void Sc_WritingTP::_StartWrite() {
  if (Escrevendo) return;
  StartTyping();
}

void Sc_WritingTP::_AppendText(std::string TextAppend) {
  engine::RichTextLabel* label = _TPHere.Get();
  if (!label) {
    engine::Log::Warning("Sc_WritingTP sem texto para continuar", this);
    return;
  }
  if (Escrevendo) {
    // The running routine types up to the end of Text2Write, whatever it is.
    SetTextToWrite(Text2Write + TextAppend);
    return;
  }
  SetTextToWrite(label->text());
  TextPosition = TextLength();
  SetTextToWrite(Text2Write + TextAppend);
  StartTyping();
}

void Sc_WritingTP::OnPointerClick(engine::PointerEventData& data) {
  if (!Escrevendo) {
    // A tap on a text not being typed is a tap on what holds it: a finished
    // page turns wherever it is tapped.
    engine::SendToHandlers<engine::PointerClickHandler>(
        engine::FindHandlerObject<engine::PointerClickHandler>(object().parent()),
        [&data](engine::PointerClickHandler& handler) { handler.OnPointerClick(data); });
    return;
  }
  StopRoutine(kTypingRoutine);
  if (engine::RichTextLabel* label = _TPHere.Get()) label->SetText(Text2Write);
  TextPosition = TextLength();
  // Cleared before the event: a listener may start typing again.
  Escrevendo = false;
  _Next.Invoke();
}

void Sc_WritingTP::StartTyping() {
  if (!checked_) {
    // Not started, or still waiting for a turn to end: typed once it may.
    typeWhenChecked_ = true;
    return;
  }
  if (!_TPHere) {
    engine::Log::Warning("Sc_WritingTP sem texto para escrever", this);
    return;
  }
  if (!isActiveAndEnabled()) {
    engine::Log::Warning("Sc_WritingTP desligado: o texto não é escrito", this);
    return;
  }
  Escrevendo = true;
  ListenForVoice();
  StartRoutine(Writetext(), kTypingRoutine);
}

void Sc_WritingTP::ListenForVoice() {
  narrated_.reset();
  if (!NarrationVoices::ReadAloud() || TextPosition >= TextLength()) return;
  const std::string rest(
      std::string_view(Text2Write)
          .substr(engine::utf8::OffsetOf(Text2Write, static_cast<std::size_t>(TextPosition))));
  if (SpokenText(rest).empty()) return;
  std::shared_ptr<const NarrationVoice> voice =
      NarrationVoices::Find(NarrationVoices::CurrentLanguage(), rest);
  if (!voice) return;
  std::optional<std::vector<double>> reveal =
      LetterRevealTimes(letters_.substr(static_cast<std::size_t>(TextPosition)), voice->times);
  if (!reveal) {
    engine::Log::Warning(
        "Tempos da narração não combinam com o texto; escrito sem narração: " + rest, this);
    return;
  }
  auto* narrator = object().GetComponent<PageNarrator>();
  if (!narrator) narrator = &object().AddComponent<PageNarrator>();
  narrated_ = Narrated{narrator->Speak(std::move(voice)), TextPosition, std::move(*reveal)};
}

bool Sc_WritingTP::VoiceIsBehind() const {
  if (!narrated_) return false;
  auto index = static_cast<std::size_t>(TextPosition - 1 - narrated_->from);
  if (TextPosition - 1 < narrated_->from || index >= narrated_->revealAt.size()) return false;
  const auto* narrator = object().GetComponent<PageNarrator>();
  if (!narrator) return false;
  std::optional<double> heard = narrator->Elapsed(narrated_->ticket);
  // Waiting for another page's voice, or not yet at this letter's word.
  if (!heard) return narrator->Busy();
  return *heard + 1e-6 < narrated_->revealAt[index];
}

engine::Routine Sc_WritingTP::Writetext() {
  for (;;) {
    engine::RichTextLabel* label = _TPHere.Get();
    if (!label) {
      Escrevendo = false;
      co_return;
    }
    // Done when the label holds as many characters as the whole text, or
    // when every character has had its step: counting steps keeps this
    // bounded whatever the label makes of the bytes.
    bool allShown = TextLength() == LengthOf(label->text());
    if (allShown || TextPosition >= TextLength()) {
      if (!allShown) label->SetText(Text2Write);
      // Cleared before the event: a listener may append and type on.
      Escrevendo = false;
      _Next.Invoke();
      co_await engine::NextFrame{};
      co_return;
    }
    ++TextPosition;
    if (TextPosition <= TextLength() &&
        letters_[static_cast<std::size_t>(TextPosition - 1)] == U'<')
      IfOpenBracket(TextPosition);
    // Read aloud: each letter waits for its word to be said.
    bool timed =
        narrated_ && TextPosition - narrated_->from <= static_cast<int>(narrated_->revealAt.size());
    while (VoiceIsBehind()) co_await engine::NextFrame{};
    label = _TPHere.Get();
    if (!label) {
      Escrevendo = false;
      co_return;
    }
    // Revealed in place in the whole text's layout: no word moves as it grows.
    label->SetTextWithin(
        std::string(engine::utf8::Prefix(Text2Write, static_cast<std::size_t>(TextPosition))),
        Text2Write);
    if (!timed) co_await engine::WaitSeconds(_LetterTime);
  }
}

void Sc_WritingTP::IfOpenBracket(int& i) {
  int close = i;
  while (close < TextLength() && letters_[static_cast<std::size_t>(close)] != U'>') ++close;
  if (close >= TextLength()) {
    // No tag can be made of it: the "<" and what follows are typed as letters
    // (the label shows an unfinished tag as written).
    if (!warnedUnclosed_)
      engine::Log::Warning(
          "Texto com \"<\" sem \">\"; o resto é escrito como texto simples: " + Text2Write, this);
    warnedUnclosed_ = true;
    return;
  }
  i = close + 1;
}

void Sc_WritingTP::SetTextToWrite(std::string text) {
  // Well-formed from here on, so that every prefix typed counts the same
  // characters as the whole text does (a stray lead byte would otherwise
  // count as a letter in the whole and as an unfinished one in a prefix).
  Text2Write = engine::utf8::Sanitize(text);
  letters_.clear();
  std::size_t pos = 0;
  while (pos < Text2Write.size()) {
    char32_t letter = engine::utf8::Next(Text2Write, pos);
    if (letter != engine::utf8::kCutShort) letters_.push_back(letter);
  }
}

void Sc_WritingTP::Describe(engine::ComponentType<Sc_WritingTP>& type) {
  type.Name("Sc_WritingTP")
      .Field("StartOnInit", &Sc_WritingTP::StartOnInit)
      .Field("_Next", &Sc_WritingTP::_Next)
      .Field("_LetterTime", &Sc_WritingTP::_LetterTime)
      .Operation("_StartWrite", &Sc_WritingTP::_StartWrite)
      .Operation("_AppendText", &Sc_WritingTP::_AppendText);
}

}  // namespace Storybook
