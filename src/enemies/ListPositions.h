#pragma once
// Where each scene object of one of the spawner's lists sits, by the object's handle, so that a contact
// finds its enemy in the lists at once instead of by a search through the crowd. The spawner tells it of
// every change it makes to the list; a list whose length changed otherwise (the bomb takes entries out)
// is indexed anew at the next look-up, and a position is checked against the list before it is trusted.
// An object listed twice is found at its first place, as a search from the front finds it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object/Tracked.h"

class ListPositions {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // After the list lost entries or changed its order.
  void Changed() { stale_ = true; }
  // After one entry was added at the end.
  template <class Entry, class HandleOf>
  void Appended(const std::vector<Entry>& list, HandleOf handleOf) {
    if (stale_ || indexedSize_ + 1 != list.size()) return Changed();
    Index(handleOf(list.back()), list.size() - 1);
    indexedSize_ = list.size();
  }

  // The first position of the object with `handle` in `list`, or kNone; `handleOf(entry)` is the
  // handle of an entry's object.
  template <class Entry, class HandleOf>
  size_t Find(const std::vector<Entry>& list, platform::Handle handle, HandleOf handleOf) {
    if (stale_ || indexedSize_ != list.size()) Reindex(list, handleOf);
    const size_t at = Lookup(handle);
    if (at == kNone || (at < list.size() && handleOf(list[at]) == handle)) return at;
    Reindex(list, handleOf);  // reordered behind the spawner's back
    return Lookup(handle);
  }

 private:
  // A slot holds a place only when written since the last indexing (its stamp is the current one).
  struct Slot {
    std::uint32_t generation = 0;
    std::uint32_t stamp = 0;
    size_t at = kNone;
  };

  template <class Entry, class HandleOf>
  void Reindex(const std::vector<Entry>& list, HandleOf handleOf) {
    if (++stamp_ == 0) {  // every stamp used: forget every slot instead
      slots_.assign(slots_.size(), Slot{});
      stamp_ = 1;
    }
    for (size_t at = 0; at < list.size(); ++at) Index(handleOf(list[at]), at);
    indexedSize_ = list.size();
    stale_ = false;
  }

  void Index(platform::Handle handle, size_t at) {
    if (handle.index == 0) return;  // an empty reference names nothing
    if (handle.index >= slots_.size()) slots_.resize(handle.index + 1);
    Slot& slot = slots_[handle.index];
    // Listed before (the first place counts), or a gone object beside the one now in its slot.
    if (slot.stamp == stamp_ && slot.generation >= handle.generation) return;
    slot = {handle.generation, stamp_, at};
  }

  size_t Lookup(platform::Handle handle) const {
    if (handle.index == 0 || handle.index >= slots_.size()) return kNone;
    const Slot& slot = slots_[handle.index];
    return slot.stamp == stamp_ && slot.generation == handle.generation ? slot.at : kNone;
  }

  std::vector<Slot> slots_;  // by handle index
  std::uint32_t stamp_ = 1;
  size_t indexedSize_ = 0;
  bool stale_ = false;
};
