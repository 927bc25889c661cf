/*
 * Gives each tracked object a slot in one shared table and a handle made of the slot's index and
 * generation. Freed slots are used again, and the generation tells the new occupant from the old
 * one. A handle resolves only while both numbers match the table.
 */
#include "platform/object/Tracked.h"

namespace platform {

std::vector<Tracked::Slot>& Tracked::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty
  return slots;
}

std::vector<std::uint32_t>& Tracked::FreeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

Tracked::Tracked() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  std::uint32_t index;
  if (free.empty()) {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  } else {
    index = free.back();
    free.pop_back();
  }
  Slot& slot = slots[index];
  slot.target = this;
  handle_ = {index, slot.generation};
}

Tracked::~Tracked() {
  Slot& slot = Slots()[handle_.index];
  slot.target = nullptr;
  // A handle {5, 2} fails once slot 5 moves to generation 3, and the next object there gets {5,
  // 3}.
  ++slot.generation;  // every handle to this target now resolves to null
  FreeSlots().push_back(handle_.index);
}

void Tracked::RenewIdentity() {
  Slot& slot = Slots()[handle_.index];
  handle_.generation = ++slot.generation;
}

Tracked* Tracked::Resolve(Handle handle) {
  if (handle.index == 0) return nullptr;
  const auto& slots = Slots();
  if (handle.index >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.index];
  return slot.generation == handle.generation ? slot.target : nullptr;
}

}  // namespace platform
