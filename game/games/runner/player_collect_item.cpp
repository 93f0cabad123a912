/*
 * Counts collected leaves directly in the shared player record and keeps the label in step with
 * it. OnStart and each pickup both end in ShowCount, which reads the record again, so the
 * component holds no count of its own.
 */
#include "game/games/runner/player_collect_item.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/text_graphic.h"
#include "game/games/runner/runner_manager_player_data.h"

namespace Storybook {

std::string FolhaCountText(int count) {
  char digits[24];
  // Widening before taking the absolute value matters for the lowest int: -2147483648 has no
  // positive counterpart in 32 bits, but fits here as 2147483648.
  const long long magnitude = std::llabs(static_cast<long long>(count));
  std::snprintf(digits, sizeof digits, "%02lld", magnitude);
  // The sign is added apart from the digits because a printf width counts it: -4 under %02lld
  // would give "-4", while this gives "x-04".
  return std::string("x") + (count < 0 ? "-" : "") + digits;
}

void _PlayerCollectItem::OnStart() {
  ShowCount();
}

void _PlayerCollectItem::OnTriggerEnter(engine::Collider2D& other) {
  // This is a search within the name, so numbered copies such as "Folha (3)" count as well; case
  // matters.
  if (other.object().name().find("Folha") == std::string::npos) return;
  Runner_ManagerPlayerData* store = Runner_ManagerPlayerData::_.Get();
  // Without the store there is nowhere to count, so the pickup leaves the label unchanged too.
  if (!store) return;
  // A record at the top of the range stays there rather than wrapping round.
  int32_t& folhas = store->_PlayerData.Folhas;
  if (folhas < std::numeric_limits<int32_t>::max()) ++folhas;
  ShowCount();
}

void _PlayerCollectItem::ShowCount() {
  const Runner_ManagerPlayerData* store = Runner_ManagerPlayerData::_.Get();
  engine::TextGraphic* label = TMP_FolhaCount.Get();
  if (store && label) label->SetText(FolhaCountText(store->_PlayerData.Folhas));
}

void _PlayerCollectItem::Describe(engine::ComponentType<_PlayerCollectItem>& type) {
  type.Name("_PlayerCollectItem").Field("TMP_FolhaCount", &_PlayerCollectItem::TMP_FolhaCount);
}

}  // namespace Storybook
