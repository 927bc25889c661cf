// `view` and `find`: what a program driving the game over a pipe can see, in a stable line format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "ScriptFixture.h"
#include "platform/PlatformTypes.h"
#include "platform/script/SeenHealth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace script_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Points at the demon box the fixture constructor makes. It is a global because OneHealth is a
// free function with no fixture to read from, and the destructor clears it before the world
// holding the object is destroyed.
const platform::SceneObject* healthyObject = nullptr;

void OneHealth(platform::HealthList& out) {
  if (healthyObject) out.emplace_back(healthyObject, 4);
}

// The lines without their ids, which depend on what the process made before.
std::string WithoutIds(std::string text) {
  // Takes the text by reference, so the bounds check follows the string as it shrinks with each
  // erase.
  const auto isDigit = [&text](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  // The search resumes at the same position, because the rest of the text has moved up to it.
  // "object id=12:3 name=" becomes "object name=": the space before the id goes with it and the
  // one after stays.
  for (size_t at = text.find(" id="); at != std::string::npos; at = text.find(" id=", at)) {
    size_t end = at + 4;
    while (isDigit(end)) ++end;
    if (end < text.size() && text[end] == ':') ++end;
    while (isDigit(end)) ++end;
    text.erase(at, end - at);
  }
  return text;
}

// A camera at the origin showing x -8.889..8.889 and y -5..5 (1920x1080, size 5), and boxes around it.
class SightScriptTest : public ScriptFixture {
 protected:
  SightScriptTest() {
    platform::BindPlatformTypes();
    platform::SceneObject& eye = engine_.world.CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.GetTransform().SetPosition({0, 0, -10});
    // Half the height is 5, so half the width is 5 * 1920 / 1080 = 8.889.
    eye.AddComponent<platform::Camera>().size = 5;
    healthyObject = &Box("Demon(Clone)", "Enemy", {2, 3, 0}, {1, 2, 1});
    // The source is set through free functions, not through the engine, so it would outlast this
    // fixture. The one found here goes back in the destructor.
    platform::HealthSource previous = platform::CurrentHealthSource();
    platform::SetHealthSource(&OneHealth);
    restore_ = previous;
  }
  ~SightScriptTest() override {
    platform::SetHealthSource(restore_);
    healthyObject = nullptr;
  }

  // The position is a world position even with a parent: Ledge, a child of Floor at y -6, is still
  // reported at y 1.5.
  platform::SceneObject& Box(std::string name, std::string tag, glm::vec3 at, glm::vec3 size,
                             platform::SceneObject* parent = nullptr) {
    platform::SceneObject& object = engine_.world.CreateObject(std::move(name), parent);
    object.tag = std::move(tag);
    object.GetTransform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>().size = size;
    return object;
  }

  platform::HealthSource restore_ = nullptr;
};

TEST_F(SightScriptTest, ViewListsWhatTheCameraSeesThatCanTouchWithHealth) {
  // The centre lies below the view, but the top edge is at -6 + 1.25 = -4.75, above the bottom
  // edge at -5. Overlap counts, not the centre.
  platform::SceneObject& ground = Box("Floor", "Ground", {0, -6, 0}, {30, 2.5f, 1});  // its top reaches in
  Box("Ledge", "Ground", {1, 1.5f, 0}, {2, 1, 1}, &ground);
  Box("FarAway", "Enemy", {20, 0, 0}, {1, 1, 1});
  // This box and the next lie well inside the view, so just their inactive or disabled state can
  // keep them out.
  Box("Hidden", "Enemy", {0, 0, 0}, {1, 1, 1}).SetActive(false);
  Box("Off", "Enemy", {1, 0, 0}, {1, 1, 1}).GetComponent<platform::BoxCollider>()->SetEnabled(false);
  engine_.world.CreateObject("Undrawn").tag = "Powerup";  // nothing to touch

  const std::string out = WithoutIds(Run("frames 1\nview\n"));
  EXPECT_EQ(out,
            "view 3 from (-8.889, -5.000) to (8.889, 5.000)\n"
            "object name=\"Demon(Clone)\" tag=Enemy x=2.000 y=3.000 w=1.000 h=2.000 health=4\n"
            "object name=\"Floor\" tag=Ground x=0.000 y=-6.000 w=30.000 h=2.500\n"
            "object name=\"Ledge\" tag=Ground x=1.000 y=1.500 w=2.000 h=1.000\n"
            "0 passed, 0 failed\n");
}

TEST_F(SightScriptTest, FindMatchesTagOrNameAnywhereAndCopiesByTheirTemplatesName) {
  Box("FarAway", "Enemy", {20, 0, 0}, {1, 1, 1});
  // A disabled collider hides a box from view but not from find, which still reports its size.
  Box("Demon(Clone)", "Enemy", {-3, 0, 0}, {1, 1, 1}).GetComponent<platform::BoxCollider>()->SetEnabled(false);
  Box("Gone", "Enemy", {0, 0, 0}, {1, 1, 1}).SetActive(false);
  engine_.world.CreateObject("Marker").GetTransform().SetPosition({5, 6, 0});

  const std::string out = WithoutIds(Run("frames 1\nfind Enemy\nfind Demon\nfind Marker\nfind \"Nobody here\"\n"));
  // The lines follow the order of creation, not of names: the constructor's demon, FarAway, then
  // the second demon.
  EXPECT_THAT(out, HasSubstr("find 3\n"
                             "object name=\"Demon(Clone)\" tag=Enemy x=2.000 y=3.000 w=1.000 h=2.000 health=4\n"
                             "object name=\"FarAway\" tag=Enemy x=20.000 y=0.000 w=1.000 h=1.000\n"
                             "object name=\"Demon(Clone)\" tag=Enemy x=-3.000 y=0.000 w=1.000 h=1.000\n"));
  EXPECT_THAT(out, HasSubstr("find 2\n"));  // both demons, by their template's name
  // Without a collider an object is still found, with a width and height of zero.
  EXPECT_THAT(out, HasSubstr("find 1\nobject name=\"Marker\" tag=Untagged x=5.000 y=6.000 w=0.000 h=0.000\n"));
  EXPECT_THAT(out, HasSubstr("find 0\n"));
  EXPECT_THAT(out, Not(HasSubstr("Gone")));
  EXPECT_EQ(summary_.failed, 0);
}

TEST_F(SightScriptTest, AnObjectKeepsItsIdFromLineToLineAndAnotherHasItsOwn) {
  const platform::Handle demon = healthyObject->GetHandle();
  // The trailing space ends the generation, so that 1:2 cannot match the start of 1:23.
  const std::string id = "id=" + std::to_string(demon.index) + ":" + std::to_string(demon.generation) + " ";
  Box("Wisp(Clone)", "Enemy", {-2, 0, 0}, {1, 1, 1});
  const std::string out = Run("frames 1\nview\nframes 1\nfind Demon\n");
  EXPECT_THAT(out, HasSubstr("object " + id + "name=\"Demon(Clone)\""));
  EXPECT_THAT(out, HasSubstr("find 1\nobject " + id + "name=\"Demon(Clone)\""));
  EXPECT_THAT(out, Not(HasSubstr(id + "name=\"Wisp(Clone)\"")));
}

TEST_F(SightScriptTest, ANameWithQuotesStaysOneWordAndNoCameraSeesNothing) {
  Box("say \"hi\"", "Enemy", {0, 0, 0}, {1, 1, 1});
  EXPECT_THAT(Run("frames 1\nfind Enemy\n"), HasSubstr("name=\"say \\\"hi\\\"\""));
  // With its camera's object inactive, view prints a bare count without the from and to corners.
  engine_.world.Find("Eye")->SetActive(false);
  EXPECT_EQ(Run("frames 1\nview\n"), "view 0\n0 passed, 0 failed\n");
}

}  // namespace
}  // namespace script_test
