/*
 * Drives the script commands that read, write and call into live objects, and checks both the
 * printed text and the C++ state behind it. The fixture links two probes through a list, an object
 * reference and a component reference, so one property path can cross from the first to the
 * second. Each test passes script text to Run, then compares the returned output, the counts in
 * summary_ or the probes' own fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace script_test {
namespace {

using ::testing::HasSubstr;

// Probe (with a child) refers to Other, which stands at (0, 5, 0).
class ObjectScriptTest : public ScriptFixture {
 protected:
  ObjectScriptTest() {
    // The child gives childCount its 1 and lets the selectors Probe/[0] and Probe/Child find
    // something.
    engine_.world.CreateObject("Child", &probe_.GetObject());
    other_.label = "other";
    other_.count = 9;
    other_.GetTransform().SetPosition({0, 5, 0});
    // One record points at an object and the other at nothing, so paths can walk through the first
    // while the second serves for the null comparison and for a later write.
    probe_.records = {{4, &other_.GetObject()}, {2, nullptr}};
    probe_.target = &other_.GetObject();
    probe_.partner = &other_;
  }

  // Both references are bound before the constructor body runs, and the base fixture's engine
  // already exists by then, so the body may use them freely.
  ScriptProbe& probe_ = AddProbe("Probe");
  ScriptProbe& other_ = AddProbe("Other");
};

TEST_F(ObjectScriptTest, PropertiesWalkFieldsListsReferencesAndTheObject) {
  // The lines share no state and write nothing, so their order is free. In the last one y is 5.005
  // against 5, which is 0.005 off: within the given 0.01 but beyond the default 0.001.
  const char* const lines[] = {
      "expect Probe ScriptProbe.count == 3",
      "expect Probe ScriptProbe.count == 3.0",
      "expect Probe ScriptProbe.speed ~ 1.5",
      "expect Probe ScriptProbe.mood == Calm",
      "expect Probe ScriptProbe.offset == (1, 2, 3)",
      "expect Probe ScriptProbe.offset.z == 3",
      "expect Probe ScriptProbe.records.count == 2",
      "expect Probe ScriptProbe.records[0].health == 4",
      "expect Probe ScriptProbe.records[0].pointer == @Other",
      "expect Probe ScriptProbe.records[1].pointer == null",
      "expect Probe ScriptProbe.records[0].pointer.ScriptProbe.count == 9",
      "expect Probe ScriptProbe.target.position.y == 5",
      "expect Probe ScriptProbe.partner.label == \"other\"",
      "expect Probe ScriptProbe.partner == @Other",
      "expect Probe childCount == 1",
      "expect Probe tag == \"Untagged\"",
      "expect Probe/[0] name == \"Child\"",
      "expect Probe/Child active == true",
      "expect Other position ~0.01 (0, 5.005, 0)",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Run(line), "ok " + std::string(line) + "\n1 passed, 0 failed\n");
  }
}

TEST_F(ObjectScriptTest, SetWritesFieldsAxesReferencesAndObjectProperties) {
  // Order matters here: once the name is written, the object answers to Renamed, so the lines
  // after that must select it by the new name.
  Run("set Probe ScriptProbe.count 8\n"
      "set Probe ScriptProbe.speed 2\n"
      "set Probe ScriptProbe.mood Angry\n"
      "set Probe ScriptProbe.offset.y 7\n"
      "set Probe ScriptProbe.partner null\n"
      "set Probe ScriptProbe.records[1].pointer @Probe\n"
      "set Probe position (1, 2, 3)\n"
      "set Probe localScale.x 2\n"
      "set Probe tag \"Player\"\n"
      "set Probe name \"Renamed\"\n"
      "set Renamed active false\n"
      "expect Renamed/Child active == false\n"
      "expect Renamed/Child activeSelf == true\n");
  // Only the two expect lines count as passed; a set that succeeds adds nothing to either count.
  EXPECT_EQ(summary_.passed, 2);
  EXPECT_EQ(summary_.failed, 0);
  EXPECT_EQ(probe_.count, 8);
  EXPECT_EQ(probe_.speed, 2.0f);
  EXPECT_EQ(probe_.mood, ProbeMood::Angry);
  // Writing offset.y leaves the other axes alone, so (1, 2, 3) becomes (1, 7, 3); localScale.x
  // below works the same way.
  EXPECT_EQ(probe_.offset, glm::vec3(1, 7, 3));
  EXPECT_FALSE(probe_.partner);
  EXPECT_EQ(probe_.records[1].pointer.Get(), &probe_.GetObject());
  const platform::SceneObject& object = probe_.GetObject();
  EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2, 1, 1));
  EXPECT_EQ(object.tag, "Player");
  EXPECT_EQ(object.name, "Renamed");
  // Switching the parent off does not touch the child's own flag, which is why the script saw
  // active false but activeSelf true on the child.
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(ObjectScriptTest, GetPrintsTheValueInScriptForm) {
  // A list prints as its length in brackets, a reference as the path of its object, an enum as its
  // bare name and a string in quotes. A get line is neither a pass nor a failure.
  EXPECT_EQ(Run("get Probe ScriptProbe.offset\n"
                "get Probe ScriptProbe.records\n"
                "get Probe ScriptProbe.target\n"
                "get Probe ScriptProbe.mood\n"
                "get Probe ScriptProbe.label\n"),
            "Probe ScriptProbe.offset = (1, 2, 3)\n"
            "Probe ScriptProbe.records = [2]\n"
            "Probe ScriptProbe.target = /Other\n"
            "Probe ScriptProbe.mood = Calm\n"
            "Probe ScriptProbe.label = \"probe\"\n"
            "0 passed, 0 failed\n");
}

TEST_F(ObjectScriptTest, CallsChooseTheOverloadByTheArguments) {
  // A boolean is not converted to int as C++ would do, so the last call finds no overload and the
  // message lists what exists. Successful calls are not counted, but the failed one is, hence 2
  // passed and 1 failed.
  EXPECT_EQ(Run("call Probe ScriptProbe.Twice 21\n"
                "expect Probe call ScriptProbe.Pick 1 == \"int\"\n"
                "expect Probe call ScriptProbe.Pick \"one\" == \"string\"\n"
                "call Probe ScriptProbe.Twice true\n"),
            "= 42\n"
            "ok expect Probe call ScriptProbe.Pick 1 == \"int\"\n"
            "ok expect Probe call ScriptProbe.Pick \"one\" == \"string\"\n"
            "probe.scn:4: FAIL call Probe ScriptProbe.Twice true: "
            "no ScriptProbe.Twice takes (bool); there is Twice(int)\n"
            "2 passed, 1 failed\n");
}

TEST_F(ObjectScriptTest, ACallThatThrowsIsLoggedAndFailsItsLine) {
  // The exception must not end the run: it is logged, so the second line can find its text, and
  // that line is the one pass. Complain returns void, which leaves the third line nothing to
  // compare with 1.
  const std::string output =
      Run("call Probe ScriptProbe.Break\n"
          "expect log exception \"the probe broke\"\n"
          "expect Probe call ScriptProbe.Complain \"x\" == 1\n");
  EXPECT_THAT(output,
              HasSubstr("FAIL call Probe ScriptProbe.Break: ScriptProbe.Break failed with an exception"));
  EXPECT_THAT(output,
              HasSubstr("FAIL expect Probe call ScriptProbe.Complain \"x\" == 1: ScriptProbe.Complain "
                        "returns nothing"));
  EXPECT_EQ(summary_.passed, 1);
  EXPECT_EQ(summary_.failed, 2);
}

}  // namespace
}  // namespace script_test
