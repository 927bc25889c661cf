/*
 * Loads scenes from JSON files written into the harness's asset folder and checks the resulting
 * objects, references, hook order and error messages. A load either happens at once through the
 * engine, returning whether it succeeded, or is requested through Scenes and carried out by the
 * next frame. The fixture writes one scene and one template that most tests start from, and a test
 * adds further files before loading them. Refused loads are judged by the returned false, by
 * messages in the captured log and by the earlier scene still being active.
 */
#include <gtest/gtest.h>

#include "platform/object/Scenes.h"
#include "platform/object/World.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using test::Events;
using test::Probe;

class SceneLoadTest : public ::testing::Test {
 protected:
  // The event list is shared by the whole process, so it is emptied here; otherwise hooks recorded
  // by an earlier test would come first in the order check.
  void SetUp() override {
    Probe::Bind();
    Events().clear();
    harness.assets.Write("templates/Spark.json", R"({"name": "Spark", "components": [{"type": "Probe", "count": 3}]})");
    // Hub's target names Menu, which appears later in the file, so references can only be resolved
    // once the objects exist. The forms covered are a path from the root, a path from the object
    // itself, the parent, a component after "#", and a template.
    harness.assets.Write("scenes/Level.json", R"({"objects": [
      {"name": "Hub", "components": [{"type": "Probe", "target": "/Canvas/Menu", "partner": "./Hand#Probe",
                                      "readings": [{"label": "spark", "source": "template:Spark"}]}],
       "children": [{"name": "Hand", "position": [1, 2, 3], "components": [{"type": "Probe", "target": ".."}]}]},
      {"name": "Canvas", "components": [{"type": "Probe", "target": "./Label#Title", "partner": "./Label#Title#Probe"}],
       "children": [{"name": "Menu", "active": false, "tag": "Panel"},
                    {"name": "Label#Title", "components": [{"type": "Probe"}]}]}
    ]})");
  }
  test::TestEngine harness;
  test::LogCapture log;
};

TEST_F(SceneLoadTest, ObjectsComponentsAndReferencesComeFromTheFile) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  auto* hub = platform::Find("Hub")->GetComponent<Probe>();
  auto* hand = platform::Find("Hub/Hand")->GetComponent<Probe>();
  EXPECT_EQ(hub->target.Get(), platform::Find("Canvas/Menu"));
  EXPECT_EQ(hub->partner.Get(), hand);
  EXPECT_EQ(hand->target.Get(), &hub->GetObject());
  // A template reference leads to the loaded template itself, which is no object placed in the
  // scene file.
  ASSERT_TRUE(hub->readings[0].source);
  EXPECT_EQ(hub->readings[0].source->name, "Spark");
  EXPECT_EQ(hand->GetTransform().Position(), glm::vec3(1, 2, 3));
  // A bare name finds a nested object, even an inactive one.
  EXPECT_EQ(platform::Find("Menu")->tag, "Panel");
  EXPECT_FALSE(platform::Find("Menu")->ActiveSelf());
  EXPECT_EQ(platform::Scenes::ActiveName(), "Level");
  // A "#" in an object's name is part of the name unless a component type follows it.
  auto* canvas = platform::Find("Canvas")->GetComponent<Probe>();
  // Both references contain "#Title", which names no component type and so stays in the object's
  // name. Only the last part of "./Label#Title#Probe" is split off as a type.
  EXPECT_EQ(canvas->target.Get(), platform::Find("Canvas/Label#Title"));
  EXPECT_EQ(canvas->partner.Get(), platform::Find("Canvas/Label#Title")->GetComponent<Probe>());
}

TEST_F(SceneLoadTest, EveryObjectIsCreatedBeforeAnyStarts) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  harness.Frames(1);
  // Four scene objects carry a Probe, and create plus enable for each makes eight entries, parent
  // before child. Entries nine and ten are therefore the first starts. Menu has no Probe and so
  // leaves no entry, and later entries are not compared.
  EXPECT_EQ(std::vector<std::string>(Events().begin(), Events().begin() + 10),
            (std::vector<std::string>{"Hub.OnCreate", "Hub.OnEnable", "Hand.OnCreate", "Hand.OnEnable",
                                      "Canvas.OnCreate", "Canvas.OnEnable", "Label#Title.OnCreate",
                                      "Label#Title.OnEnable", "Hub.OnStart", "Hand.OnStart"}));
}

TEST_F(SceneLoadTest, ARequestedLoadHappensAtTheFrameEndAndKeptObjectsStay) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  platform::SceneObject& kept = harness.World().CreateObject("Kept");
  harness.World().KeepAcrossScenes(kept);
  harness.assets.Write("scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
  platform::Scenes::Load("Next");
  // The request alone changes nothing: the old scene can still be used for the rest of the frame.
  EXPECT_NE(platform::Find("Hub"), nullptr);
  harness.Frames(1);
  EXPECT_EQ(platform::Find("Hub"), nullptr);
  EXPECT_EQ(platform::Find("Kept"), &kept);
  EXPECT_NE(platform::Find("Fresh"), nullptr);
  EXPECT_EQ(platform::Scenes::ActiveName(), "Next");
}

// A load's entry is the loaded scene's while it is active; a load that names none, or fails, leaves the
// scene's own.
TEST_F(SceneLoadTest, TheEntryALoadNamesIsTheActiveScenesUntilTheNextLoad) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  EXPECT_EQ(platform::Scenes::Entry(), "");
  platform::Scenes::Load("Level", "again");
  harness.Frames(1);
  EXPECT_EQ(platform::Scenes::ActiveName(), "Level");
  EXPECT_EQ(platform::Scenes::Entry(), "again");
  // The failed load names an entry of its own, which must not replace the one in force.
  EXPECT_FALSE(harness.engine->LoadSceneNow("Missing", "shop"));
  EXPECT_EQ(platform::Scenes::Entry(), "again");
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  EXPECT_EQ(platform::Scenes::Entry(), "");
}

TEST_F(SceneLoadTest, ErrorsNameTheFileTheObjectAndTheFieldAndTheSceneStays) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("Level"));
  harness.assets.Write("scenes/Broken.json", R"({"objects": [
    {"name": "A", "children": [{"name": "B", "components": [
      {"type": "Probe", "count": "three", "readings": [{"label": 5}], "target": "/Nowhere", "bogus": 1},
      {"type": "Nonesuch"}]}]}
  ]})");
  // One load reports all five problems, so an author can mend a file in one go. The unresolved
  // reference is told along with the field errors, although resolving is a later step than
  // reading.
  EXPECT_FALSE(harness.engine->LoadSceneNow("Broken"));
  for (const char* expected : {"scenes/Broken.json: /A/B: Probe.count: expected an integer",
                               "scenes/Broken.json: /A/B: Probe.readings[0].label: expected a string",
                               "scenes/Broken.json: /A/B: Probe: unknown field \"bogus\"",
                               "scenes/Broken.json: /A/B: unknown component type \"Nonesuch\"",
                               "scenes/Broken.json: /A/B: Probe.target: reference \"/Nowhere\" resolves to nothing"}) {
    EXPECT_TRUE(log.Contains(expected)) << expected;
  }
  EXPECT_NE(platform::Find("Hub"), nullptr);
  EXPECT_EQ(platform::Scenes::ActiveName(), "Level");
}

TEST_F(SceneLoadTest, NamesThatLeaveTheAssetFolderAndBrokenFilesAreRefused) {
  // The text breaks off inside the array, so the parser fails before any object is read. No file
  // is written for "Missing", which must be reported differently.
  harness.assets.Write("scenes/Bad.json", "{\"objects\": [");
  EXPECT_FALSE(harness.engine->LoadSceneNow("../../etc/passwd"));
  EXPECT_FALSE(harness.engine->LoadSceneNow("Bad"));
  EXPECT_FALSE(harness.engine->LoadSceneNow("Missing"));
  EXPECT_TRUE(log.Contains("scenes/Bad.json: not valid JSON"));
  EXPECT_TRUE(log.Contains("scenes/Missing.json: scene not found"));
}

// A scene of `depth` objects, each the only child of the one before.
std::string NestedScene(int depth) {
  std::string text = R"({"objects": [)";
  // All objects but the last open a child list, and the second loop closes those depth - 1 lists.
  // Depth 2 gives an outer A holding one plain A, then a single "]}" for the list and its owner,
  // and the final "]}" ends the scene.
  for (int i = 0; i < depth; ++i) text += i + 1 < depth ? R"({"name": "A", "children": [)" : R"({"name": "A"})";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneLoadTest, ObjectsNestAHundredLevelsDeepAndADeeperFileIsRefusedByName) {
  harness.assets.Write("scenes/Deep.json", NestedScene(100));
  EXPECT_TRUE(harness.engine->LoadSceneNow("Deep"));
  // 101 is the first depth past the limit; 20000 shows that a far deeper file is also turned down
  // with an error instead of bringing the process down.
  for (const int depth : {101, 20000}) {
    SCOPED_TRACE(depth);
    harness.assets.Write("scenes/Deeper.json", NestedScene(depth));
    EXPECT_FALSE(harness.engine->LoadSceneNow("Deeper"));
    EXPECT_TRUE(log.Contains("scenes/Deeper.json: /A/A/A")) << depth;
    EXPECT_TRUE(log.Contains("objects nest deeper than 100 levels")) << depth;
    EXPECT_EQ(platform::Scenes::ActiveName(), "Deep");
  }
}

}  // namespace
