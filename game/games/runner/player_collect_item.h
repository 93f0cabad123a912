#pragma once
// Counts the leaves the jaguar takes (objects whose name holds "Folha") into
// the leaf record and shows the count on its label. The leaf removes itself;
// the record is saved elsewhere (the win panel's continue).
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class TextGraphic;
}

namespace Storybook {

// "x" and the count with at least two digits: x03, x12, x105, x-04.
[[nodiscard]] std::string FolhaCountText(int count);

class _PlayerCollectItem : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<_PlayerCollectItem>& type);

  engine::Ref<engine::TextGraphic> TMP_FolhaCount;

  // Shows the loaded count from the start, not the label's placeholder.
  void OnStart() override;
  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  void ShowCount();
};

}  // namespace Storybook
