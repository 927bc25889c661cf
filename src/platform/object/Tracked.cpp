/*
 * Hands out slots in the handle table and reuses freed ones, telling successive occupants apart by
 * generation.
 */
#include "platform/object/Tracked.h"

namespace platform {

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
  // If slot 5 is freed at generation 0, its next occupant gets {5, 1}, so an old {5, 0} resolves
  // to null.
  handle_ = {index, slot.generation};
}

Tracked::~Tracked() {
  Slot& slot = Slots()[handle_.index];
  slot.target = nullptr;
  ++slot.generation;  // every handle to this target now resolves to null
  FreeSlots().push_back(handle_.index);
}

void Tracked::RenewIdentity() {
  Slot& slot = Slots()[handle_.index];
  handle_.generation = ++slot.generation;
}

}  // namespace platform
