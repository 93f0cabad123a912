#pragma once
// Turns the pages of a Book without the finger: the corner travels a fixed
// parabola from one bottom corner over the middle to the other, one page on
// request (buttons) or every page one after the other.
#include <cstdint>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/storybook/flip_mode.h"

namespace engine {
class Registry;
}

namespace Storybook {

class Book;
void RegisterBookTypes(engine::Registry& registry);

class AutoFlip : public engine::Component {
 public:
  static void Describe(engine::ComponentType<AutoFlip>& type);

  // Direction of FlipToEnd.
  FlipMode Mode = FlipMode::RightToLeft;
  // Seconds of one automatic arc.
  float PageFlipTime = 1;
  // Seconds between the starts of two arcs in FlipToEnd.
  float TimeBetweenPages = 1;
  float DelayBeforeStarting = 0;
  bool AutoStartFlip = true;
  // The book to turn; the Book on this object when unset.
  engine::Ref<Book> ControledBook;
  // Steps of one arc.
  int32_t AnimationFramesCount = 40;

  void StartFlipping();
  void FlipRightPage();
  void FlipLeftPage();

  // An arc of FlipRightPage / FlipLeftPage is still under way.
  [[nodiscard]] bool flipping() const { return isFlipping; }

  void OnStart() override;
  void OnDestroyed() override;

 private:
  // The arc's parameters, from the book's bottom corners.
  struct Arc {
    float xc = 0, xl = 0, h = 0, frameTime = 0, dx = 0;
  };
  [[nodiscard]] Arc ArcParameters() const;

  // One page in `direction`, unless a turn or an arc is under way or there
  // is no page to turn that way.
  void FlipPage(FlipMode direction);
  void PageFlipped();
  engine::Routine FlipToEnd();
  // The corner along the arc, then the release.
  engine::Routine FlipOnArc(FlipMode direction, Arc arc);

  bool isFlipping = false;
  engine::Ref<Book> subscribedBook_;
  uint64_t flipListener_ = 0;
};

}  // namespace Storybook
