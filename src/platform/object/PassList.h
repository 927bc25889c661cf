#pragma once
// PassList: the live components one frame pass calls (those to start, those with an OnFrame, those with
// an OnPhysicsTick), in creation order. A component joins when it becomes live and leaves when it stops,
// so a pass visits only what it calls. Leaving leaves a hole and joining appends, which do not disturb a
// pass running over the list; before the next pass, Tidy closes the holes and, only when one joined out
// of creation order (it was live before), puts the list back in that order. A frame in which nothing
// joined or left costs nothing here.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

// Where a member is in one list.
struct PassPlace {
  static constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();
  std::size_t index = kNotListed;
};

template <class Member, PassPlace Member::*Place>
class PassList {
 public:
  bool Contains(const Member& member) const { return (member.*Place).index != PassPlace::kNotListed; }

  void Join(Member& member) {
    if (Contains(member)) return;
    if (member.CreationOrder() < latest_) outOfOrder_ = true;
    latest_ = std::max(latest_, member.CreationOrder());
    (member.*Place).index = members_.size();
    members_.push_back(&member);
  }
  void Leave(Member& member) {
    if (!Contains(member)) return;
    members_[(member.*Place).index] = nullptr;
    (member.*Place).index = PassPlace::kNotListed;
    holes_ = true;
  }
  // Between passes only.
  void Tidy() {
    if (holes_) std::erase(members_, nullptr);
    if (outOfOrder_)
      std::sort(members_.begin(), members_.end(),
                [](const Member* a, const Member* b) { return a->CreationOrder() < b->CreationOrder(); });
    if (holes_ || outOfOrder_)
      for (std::size_t i = 0; i < members_.size(); ++i) (members_[i]->*Place).index = i;
    holes_ = outOfOrder_ = false;
    latest_ = members_.empty() ? 0 : members_.back()->CreationOrder();
  }

  std::size_t Size() const { return members_.size(); }
  // Null at a hole left since the last Tidy.
  Member* operator[](std::size_t index) const { return members_[index]; }

 private:
  std::vector<Member*> members_;
  bool holes_ = false;
  bool outOfOrder_ = false;
  std::uint64_t latest_ = 0;  // the latest creation order among the members
};

}  // namespace platform
