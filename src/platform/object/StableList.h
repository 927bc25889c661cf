#pragma once
// StableList: the members of a pass (live components, animators, drawables) in the order they joined.
// Each member keeps its place in a field of its own, so leaving is O(1): it leaves a hole, which does
// not disturb a pass running over the list. Holes close once, in Compact, between passes; the order of
// the rest holds. So however many leave in a frame, the frame's work stays linear.

#include <cstddef>
#include <vector>

namespace platform {

template <class Member, std::size_t Member::*Place>
class StableList {
 public:
  void Add(Member& member) {
    member.*Place = members_.size();
    members_.push_back(&member);
  }
  void Remove(Member& member) {
    members_[member.*Place] = nullptr;
    holes_ = true;
  }
  void Compact() {
    if (!holes_) return;
    size_t kept = 0;
    for (Member* member : members_) {
      if (!member) continue;
      member->*Place = kept;
      members_[kept++] = member;
    }
    members_.resize(kept);
    holes_ = false;
  }

  size_t Size() const { return members_.size(); }
  // Null at a hole left since the last Compact.
  Member* operator[](size_t index) const { return members_[index]; }

 private:
  std::vector<Member*> members_;
  bool holes_ = false;
};

}  // namespace platform
