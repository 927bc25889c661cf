#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "enemies/ListPositions.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace {

using platform::Ref;
using platform::SceneObject;

platform::Handle HandleOf(const Ref<SceneObject>& listed) { return listed.GetHandle(); }

class ListPositionsTest : public ::testing::Test {
 protected:
  SceneObject& Make(const char* name) { return *objects.emplace_back(std::make_unique<SceneObject>(name)); }
  size_t Find(const SceneObject& object) { return positions.Find(list, object.GetHandle(), HandleOf); }
  void Append(SceneObject& object) {
    list.push_back(&object);
    positions.Appended(list, HandleOf);
  }

  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<Ref<SceneObject>> list;
  ListPositions positions;
};

TEST_F(ListPositionsTest, FindsTheFirstPlaceThroughTheOwnersAndOtherCodesChanges) {
  SceneObject& a = Make("A");
  SceneObject& b = Make("B");
  SceneObject& c = Make("C");
  SceneObject& stranger = Make("Stranger");
  Append(a);
  Append(b);
  Append(a);  // listed twice: found where a search from the front finds it
  Append(c);
  EXPECT_EQ(Find(a), 0u);
  EXPECT_EQ(Find(b), 1u);
  EXPECT_EQ(Find(c), 3u);
  EXPECT_EQ(Find(stranger), ListPositions::kNone);

  // The owner's own change, told.
  list.erase(list.begin());
  positions.Changed();
  EXPECT_EQ(Find(b), 0u);
  EXPECT_EQ(Find(a), 1u);
  EXPECT_EQ(Find(c), 2u);

  // Other code takes an entry out without telling; the length gives it away.
  list.erase(list.begin());
  EXPECT_EQ(Find(b), ListPositions::kNone);
  EXPECT_EQ(Find(c), 1u);

  // Or reorders it: a position is checked before it is trusted.
  std::swap(list[0], list[1]);
  EXPECT_EQ(Find(c), 0u);
  EXPECT_EQ(Find(a), 1u);
}

TEST_F(ListPositionsTest, AGoneObjectsEntryNeverAnswersForTheObjectNowInItsSlot) {
  SceneObject& gone = Make("Gone");
  Append(gone);
  const platform::Handle goneHandle = gone.GetHandle();
  objects.clear();  // its handle slot is free for the next object
  SceneObject& next = Make("Next");
  ASSERT_EQ(next.GetHandle().index, goneHandle.index);
  EXPECT_EQ(Find(next), ListPositions::kNone);
  Append(next);
  EXPECT_EQ(Find(next), 1u);
  positions.Changed();  // indexed anew, with the gone entry first in the list
  EXPECT_EQ(Find(next), 1u);
}

}  // namespace
