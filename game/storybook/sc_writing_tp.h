#pragma once
// The typewriter of a page text: it takes the text its label was given in the
// page template, empties the label and reveals the text one character at a
// time, a rich-text tag whole in one step. A tap on the text shows the rest at
// once. When the whole text is shown it raises _Next, which the page
// templates wire to the next typewriter of the spread or to the book.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Registry;
class RichTextLabel;
}  // namespace engine

namespace Storybook {

class Book;

// How far a typewriter has come: what its label shows, the whole text it is
// to show and whether it is typing.
struct WritingProgress {
  std::string shown;
  std::string whole;
  bool typing = false;
};

class Sc_WritingTP : public engine::Component, public engine::PointerClickHandler {
 public:
  static void Describe(engine::ComponentType<Sc_WritingTP>& type);

  // Raised once each time the whole text has come to be shown.
  engine::EventList _Next;
  // Pause after each revealed character, in seconds of scaled time.
  float _LetterTime = 1;
  // The label on this object, taken when the typewriter starts.
  engine::Ref<engine::RichTextLabel> _TPHere;

  // Types the text from where it stands. A request while a text is being
  // typed is ignored: the running routine already goes to the end.
  void _StartWrite();
  // Types TextAppend after what the label shows. While a text is still being
  // typed, TextAppend is queued after it instead, so nothing of it is lost.
  void _AppendText(std::string TextAppend);
  // A tap while typing shows the whole text at once and raises _Next; a tap
  // at any other time goes on to the page that holds the text.
  void OnPointerClick(engine::PointerEventData& data) override;

  // Until it starts, a fresh copy draws none of its template's letters: a
  // page made during a frame is drawn once before its start empties it.
  void OnSwitchOn() override;
  void OnStart() override;
  // Switching off stops the typing routine; a later _StartWrite types on
  // from where it stopped.
  void OnSwitchOff() override;

  // A typing routine is running.
  [[nodiscard]] bool IsWriting() const { return Escrevendo; }
  // The whole text the typewriter is to show.
  [[nodiscard]] const std::string& TextToWrite() const { return Text2Write; }

  // How far this typewriter has come; nothing before its start check has
  // passed (it has not begun then) unless it is to take up a text.
  [[nodiscard]] std::optional<WritingProgress> Progress() const;
  // Called on a fresh page copy before it starts, to show it again as an
  // earlier copy of the same page stood: the text shows as far as it had
  // come at once and raises nothing, the start check is skipped (the book's
  // lock stays as it is), and a text that was being typed types on.
  void TakeUp(WritingProgress progress);

 private:
  // The start check, retried every 0.1 s until no page is being dragged.
  bool WhenInteractable();
  // The typing routine (not started).
  engine::Routine Writetext();
  // Moves i (a count of characters shown) past the rich-text tag whose "<"
  // is the character i - 1. A "<" without a later ">" is left as a letter.
  void IfOpenBracket(int& i);
  // Starts the typing routine on this typewriter.
  void StartTyping();
  // Text2Write and its characters, decoded once per change.
  void SetTextToWrite(std::string text);
  [[nodiscard]] int TextLength() const { return static_cast<int>(letters_.size()); }

  bool StartOnInit = false;
  std::string Text2Write;
  int TextPosition = 0;
  bool Escrevendo = false;
  engine::Ref<Book> BookInScene;

  std::u32string letters_;  // Text2Write as code points (one step each)
  bool warnedUnclosed_ = false;
  // The start check has passed (or was skipped for a copy taken up).
  bool checked_ = false;
  // Asked to type before the start check had passed.
  bool typeWhenChecked_ = false;
  // Where to take up when starting, instead of from the template's text.
  std::optional<WritingProgress> takenUp_;
  // The label's own letter limit while this hides it before the start.
  std::optional<int> hiddenFrom_;
  void HideUntilStart();
  void ShowAgain();

  // Reading aloud (narration/): the voice of the text being typed and, for
  // each of its letters, when the step that shows it is due.
  struct Narrated {
    uint64_t ticket = 0;
    int from = 0;  // TextPosition when the voice began
    std::vector<double> revealAt;
  };
  std::optional<Narrated> narrated_;
  // Asks for the voice of the text from TextPosition on, when reading aloud.
  void ListenForVoice();
  // Not yet time for the step that ends at TextPosition.
  [[nodiscard]] bool VoiceIsBehind() const;
};

}  // namespace Storybook
