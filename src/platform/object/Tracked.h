#pragma once
// Every scene object and component is tracked by a process-wide handle table, so that a weak
// handle (Ref) can tell whether its target still exists without owning it.

#include <cstdint>
#include <vector>

namespace platform {

struct Handle {
  std::uint32_t index = 0;  // 0 names nothing
  std::uint32_t generation = 0;
  friend bool operator==(Handle, Handle) = default;
};

class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  Handle GetHandle() const { return handle_; }

  // The live target of a handle, or null once it is gone. Inline: references are followed many times
  // a frame.
  static Tracked* Resolve(Handle handle) {
    const std::vector<Slot>& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
  }

 protected:
  Tracked();
  ~Tracked();
  // Every handle to this target now resolves to null, and it answers to a new one: an object kept
  // for reuse is, to everyone who held it, destroyed.
  void RenewIdentity();

 private:
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
  };
  static std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
  }
  static std::vector<std::uint32_t>& FreeSlots();

  Handle handle_;
};

}  // namespace platform
