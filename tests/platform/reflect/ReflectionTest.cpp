/*
 * Exercises the field and operation descriptions registered for the Probe component, without any
 * script or scene file in between. Fields are reached by name through the component type, then
 * read from JSON, set from a Value or printed through their type description, and the outcome is
 * checked on the real Probe. Operations are looked up by name and arguments and then invoked on
 * the same object. The fixture must bind Probe before asking the registry for it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using platform::Value;

class ReflectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Probe::Bind();
    type = platform::Registry::Instance().FindComponent("Probe");
    object = &harness.World().CreateObject("Holder");
    probe = &object->AddComponent<test::Probe>();
  }
  // The lookup result is dereferenced unchecked, so the name must be a registered field.
  const platform::FieldDesc& Field(const char* name) { return *type->FindField(name); }
  // The field's address is worked out from the pointer that Data gives for the component. It is
  // untyped, so it may only be handed to the type description of the same field.
  void* Address(const char* name) { return Field(name).address(type->Data(*probe)); }
  std::string Printed(const char* name) { return Field(name).type->Get(Address(name)).ToString(); }

  test::TestEngine harness;
  const platform::ComponentType* type = nullptr;
  platform::SceneObject* object = nullptr;
  test::Probe* probe = nullptr;
};

// Keeps error messages and drops everything else: deferred references are never resolved and the
// position within the data is not tracked. That suits values read on their own, outside a scene
// load.
class NullReader : public platform::DataReader {
 public:
  void DeferReference(const platform::TypeDesc&, void*, std::string) override {}
  void Fail(std::string message) override { errors.push_back(message); }
  void EnterField(std::string_view) override {}
  void EnterIndex(size_t) override {}
  void Leave() override {}
  std::vector<std::string> errors;
};

TEST_F(ReflectionTest, FieldsReadFromDataPrintAsScriptsShowThem) {
  struct Case {
    const char* field;
    const char* json;
    const char* printed;
  };
  // Alpha 80 in hexadecimal is 128, and 128 / 255 prints as 0.5019608; a colour of three numbers
  // gets alpha 1. An enum accepts its name or its number. A list prints only its length and a
  // struct only its type name.
  const Case cases[] = {
      {"flag", "true", "true"},
      {"count", "-7", "-7"},
      {"speed", "0.1", "0.1"},
      {"speed", "3", "3"},
      {"label", R"("hi there")", R"("hi there")"},
      {"offset", "[1, 2.5, -3]", "(1, 2.5, -3)"},
      {"tint", R"("#ff000080")", "(1, 0, 0, 0.5019608)"},
      {"tint", "[0, 1, 0]", "(0, 1, 0, 1)"},
      {"mood", R"("Angry")", "Angry"},
      {"mood", "0", "Calm"},
      {"numbers", "[1, 2, 3]", "[3]"},
      {"reading", R"({"label": "x", "amount": 2})", "{Reading}"},
  };
  for (const auto& c : cases) {
    NullReader reader;
    Field(c.field).type->Read(Address(c.field), nlohmann::json::parse(c.json), reader);
    EXPECT_TRUE(reader.errors.empty()) << c.field << " " << c.json;
    EXPECT_EQ(Printed(c.field), c.printed) << c.field << " " << c.json;
  }
  // The printed "{Reading}" hides the contents, so the value left by the last case is checked
  // directly.
  EXPECT_EQ(probe->reading.amount, 2);
}

TEST_F(ReflectionTest, DataOfTheWrongKindIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"flag", "1"}, {"count", "1.5"}, {"label", "3"}, {"offset", "[1, 2]"},
      {"mood", R"("Sleepy")"}, {"numbers", "{}"}, {"reading", R"({"nope": 1})"},
  };
  for (const auto& [field, json] : cases) {
    NullReader reader;
    Field(field).type->Read(Address(field), nlohmann::json::parse(json), reader);
    // Exactly one error is expected, so a bad value must be neither passed over nor reported
    // twice.
    EXPECT_EQ(reader.errors.size(), 1u) << field << " " << json;
  }
}

TEST_F(ReflectionTest, SetConvertsOnlyWhereNothingIsLost) {
  EXPECT_TRUE(Field("speed").type->Set(Address("speed"), Value(4)));
  EXPECT_EQ(probe->speed, 4.0f);
  EXPECT_FALSE(Field("count").type->Set(Address("count"), Value(2.5f)));
  EXPECT_TRUE(Field("mood").type->Set(Address("mood"), Value(platform::Symbol{"Angry"})));
  EXPECT_EQ(probe->mood, test::Mood::Angry);
  EXPECT_TRUE(Field("mood").type->Set(Address("mood"), Value(0)));
  EXPECT_EQ(probe->mood, test::Mood::Calm);
  // A number without a matching enumerator is still stored, and it prints as the number because
  // there is no name for it.
  EXPECT_TRUE(Field("mood").type->Set(Address("mood"), Value(5)));
  EXPECT_EQ(static_cast<int>(probe->mood), 5);
  EXPECT_EQ(Printed("mood"), "5");
  EXPECT_TRUE(Field("target").type->Set(Address("target"), Value(platform::Ref<platform::SceneObject>(object))));
  EXPECT_EQ(probe->target.Get(), object);
  // An object given to a component reference means its component of that type.
  EXPECT_TRUE(Field("partner").type->Set(Address("partner"), Value(platform::Ref<platform::SceneObject>(object))));
  // The object holds the very Probe under test, so the reference ends up pointing at its own
  // component.
  EXPECT_EQ(probe->partner.Get(), probe);
}

TEST_F(ReflectionTest, OverloadsAreChosenByArgumentKinds) {
  // The Reflected value below holds only a pointer to this reading, so it has to outlive the
  // calls.
  test::Reading reading{"boom", 1, {}};
  const platform::TypeDesc& readingType = platform::TypeOf<test::Reading>();
  struct Case {
    Value argument;
    const char* called;
  };
  const Case cases[] = {
      {Value(3), "Holder.Hit(int 3)"},
      {Value(2.5f), "Holder.Hit(float)"},
      {Value("crate"), "Holder.Hit(string crate)"},
      {Value(platform::Symbol{"crate"}), "Holder.Hit(string crate)"},
      {Value(platform::Reflected{&readingType, &reading}), "Holder.Hit(Reading boom)"},
  };
  for (const auto& c : cases) {
    // Emptied for each case because the list is compared whole; it also holds the hooks logged
    // when the Probe was added.
    test::Events().clear();
    const platform::Operation* hit = type->FindOperation("Hit", std::span(&c.argument, 1));
    ASSERT_NE(hit, nullptr) << c.called;
    hit->invoke(*probe, std::span(&c.argument, 1));
    EXPECT_EQ(test::Events(), std::vector<std::string>{c.called});
  }
  // A bool is not taken for an int or a float, so no overload fits, and neither does an empty
  // argument list.
  const Value flag(true);
  EXPECT_EQ(type->FindOperation("Hit", std::span(&flag, 1)), nullptr);
  EXPECT_EQ(type->FindOperation("Hit", {}), nullptr);
}

TEST_F(ReflectionTest, OperationsWithSeveralArgumentsReturnTheirResult) {
  const Value arguments[] = {Value(2), Value(3)};
  const platform::Operation* scaled = type->FindOperation("Scaled", arguments);
  ASSERT_NE(scaled, nullptr);
  // The result type is known before the call. The float result prints without a decimal point when
  // it is whole.
  EXPECT_EQ(scaled->result, &platform::FloatType());
  EXPECT_EQ(scaled->invoke(*probe, std::span(arguments)).ToString(), "9");
}

}  // namespace
