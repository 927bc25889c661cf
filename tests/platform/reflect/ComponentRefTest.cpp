/*
 * Checks how a Ref to a component type, given a whole object, finds the matching component on it.
 * Values are written through the field's type descriptor, and the target type is looked up when
 * Set runs, so a holder can be bound before the types it refers to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/reflect/Bind.h"
#include "support/TestEngine.h"

// The holder is bound before the shelf types, as a game binds a menu that refers to its controller.
class Shelf;
class Unbound;

class ShelfHolder : public platform::Component {
 public:
  platform::Ref<Shelf> shelf;
  platform::Ref<Unbound> unbound;
};

class Shelf : public platform::Component {};
class TallShelf : public Shelf {};
// Left out of BindShelves, which the last test depends on.
class Unbound : public platform::Component {};

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Value;

void BindShelves() {
  // SetUp calls this before each test, but the static's initializer binds the types just once per
  // process.
  static const bool bound = [] {
    platform::BindComponent<ShelfHolder>("ShelfHolder")
        .Field("shelf", &ShelfHolder::shelf)
        .Field("unbound", &ShelfHolder::unbound);
    platform::BindComponent<Shelf>("Shelf");
    platform::BindComponent<TallShelf>("TallShelf");
    return true;
  }();
  (void)bound;
}

class ComponentRefTest : public ::testing::Test {
 protected:
  void SetUp() override { BindShelves(); }
  const platform::TypeDesc& FieldType(const char* name) {
    return *platform::TypeOf<ShelfHolder>().FindField(name)->type;
  }
  test::TestEngine harness;
};

TEST_F(ComponentRefTest, FindsItsTargetThroughTheBoundTypeIncludingDerivedOnes) {
  SceneObject& rack = harness.World().CreateObject("Rack");
  rack.AddComponent<ShelfHolder>();  // comes first and does not fit
  auto& tall = rack.AddComponent<TallShelf>();
  // This holder belongs to no object; Set needs only the address of the field.
  ShelfHolder holder;
  EXPECT_EQ(FieldType("shelf").Name(), "Ref<Shelf>");
  ASSERT_TRUE(FieldType("shelf").Set(&holder.shelf, Value(Ref<SceneObject>(&rack))));
  EXPECT_EQ(holder.shelf.Get(), &tall);
  EXPECT_EQ(FieldType("shelf").Get(&holder.shelf).ToString(), Value(Ref<platform::Component>(&tall)).ToString());

  SceneObject& bare = harness.World().CreateObject("Bare");
  // An object without a Shelf is refused with false, while the empty Value on the next line is
  // accepted and clears the reference.
  EXPECT_FALSE(FieldType("shelf").Set(&holder.shelf, Value(Ref<SceneObject>(&bare))));
  EXPECT_TRUE(FieldType("shelf").Set(&holder.shelf, Value()));
  EXPECT_FALSE(holder.shelf);
}

TEST_F(ComponentRefTest, AReferenceToATypeNeverBoundNamesIt) {
  SceneObject& rack = harness.World().CreateObject("Rack");
  ShelfHolder holder;
  // Binding the field raised no error; the missing type shows only when a target is looked up.
  EXPECT_THAT([&] { FieldType("unbound").Set(&holder.unbound, Value(Ref<SceneObject>(&rack))); },
              ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("Ref<Unbound> is not bound")));
}

}  // namespace
