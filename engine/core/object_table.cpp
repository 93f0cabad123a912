/*
 * Hands out slot and generation pairs for tracked objects and resolves them back to pointers.
 * Constructing a Tracked takes a slot, and Release or destruction gives it back for reuse. The
 * table does not own its targets.
 */
#include "engine/core/object_table.h"

namespace engine {
namespace {

struct Slot {
  Tracked* target = nullptr;
  // Starting at 1 means a handle with the default generation 0 matches no slot.
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is the null handle
  std::vector<uint32_t> free;
  std::size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Tracked* ObjectTable::Resolve(Handle handle) {
  Table& t = TheTable();
  if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[handle.slot];
  return s.generation == handle.generation ? s.target : nullptr;
}

Handle ObjectTable::Add(Tracked* target) {
  Table& t = TheTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].target = target;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Remove(Handle handle) {
  Table& t = TheTable();
  if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
  Slot& s = t.slots[handle.slot];
  // A stale handle must not free a slot that now belongs to another object.
  if (s.generation != handle.generation) return;
  s.target = nullptr;
  // If slot 5 was at generation 1 it moves to 2, so the old handle {5, 1} resolves to nullptr even
  // after reuse.
  ++s.generation;
  t.free.push_back(handle.slot);
  --t.live;
}

std::size_t ObjectTable::LiveCount() {
  return TheTable().live;
}

Tracked::Tracked() : handle_(ObjectTable::Add(this)) {}

Tracked::~Tracked() {
  Release();
}

void Tracked::Release() {
  // Makes an early Release followed by the destructor remove the entry just once.
  if (released_) return;
  released_ = true;
  ObjectTable::Remove(handle_);
}

}  // namespace engine
