#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/gui/Image.h"
#include "platform/render/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using platform::Animator;
using test::Events;

// "Beat" and "BeatOnce" hit at 0.5 s of a 1 s clip, looping and not; "Strike" calls the Probe of "Hand"
// at 0.5 s of a 1 s loop; "WrongCall" and "WrongPath" call what is not there; "Tick" pings at its start; "Slide"
// moves the object from x 0 to 10, shows "Hand" from 0.5 s on and fades and tints it; "Lost" has a track
// on a missing child.
constexpr const char* kBeatClip =
    R"({"length": 1, "events": [{"time": 0.5, "message": "Hit", "argument": 2}]})";
constexpr const char* kStrikeClip =
    R"({"length": 1, "events": [{"time": 0.5, "path": "Hand", "message": "Probe.Hit", "argument": 3}]})";
constexpr const char* kWrongCallClip = R"({"events": [{"time": 0, "path": "Hand", "message": "Probe.Nope"}]})";
constexpr const char* kWrongPathClip = R"({"events": [{"time": 0.25, "path": "Foot", "message": "Ping"}]})";
constexpr const char* kTickClip = R"({"length": 1, "events": [{"time": 0, "message": "Ping"}]})";
constexpr const char* kSlideClip = R"({
  "tracks": [
    {"path": "", "property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]},
    {"path": "Hand", "property": "active", "keys": [[0, false], [0.5, true]]},
    {"path": "Hand", "property": "imageColor", "keys": [[0, [1, 1, 1, 1]], [1, "#ffffff00"]]},
    {"path": "Hand", "property": "rendererColor", "keys": [[0, [1, 0, 0]], [1, [0, 0, 1]]]}
  ],
  "events": [{"time": 0, "message": "Ping"}]})";
constexpr const char* kLostClip = R"({"tracks": [
  {"path": "Hand/Nope", "property": "scale", "keys": [[0, [2, 2, 2]]]},
  {"path": "", "property": "rotation", "keys": [[0, 0], [1, 90]]}]})";
constexpr const char* kHoldClip = R"({"tracks": [
  {"path": "", "property": "rotation", "keys": [[0, 30]]},
  {"path": "", "property": "scale", "keys": [[0, [2, 2, 1]]]},
  {"path": "Hand", "property": "position", "keys": [[0, [1, 2, 0]]]},
  {"path": "Hand", "property": "rendererColor", "keys": [[0, [0, 1, 0]]]},
  {"path": "Hand", "property": "active", "keys": [[0, true]]}]})";
constexpr const char* kController = R"({
  "parameters": {"toAttack": false, "toIdle": false},
  "initial": "Idle",
  "states": [
    {"name": "Beat", "clip": "Beat", "loop": true},
    {"name": "BeatOnce", "clip": "Beat"},
    {"name": "Tick", "clip": "Tick", "loop": true},
    {"name": "Strike", "clip": "Strike", "loop": true},
    {"name": "WrongCall", "clip": "WrongCall"},
    {"name": "WrongPath", "clip": "WrongPath"},
    {"name": "Slide", "clip": "Slide"},
    {"name": "SlideThenTick", "clip": "Slide", "then": "Tick"},
    {"name": "Lost", "clip": "Lost"},
    {"name": "Hold", "clip": "Hold"},
    {"name": "Idle"},
    {"name": "Attack"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Attack", "when": {"toAttack": true}},
    {"from": "Attack", "to": "Idle", "when": {"toIdle": true, "toAttack": false}}
  ]})";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    platform::BindPlatformTypes();
    test::Probe::Bind();
    Write("animations/clips/Beat.json", kBeatClip);
    Write("animations/clips/Tick.json", kTickClip);
    Write("animations/clips/Strike.json", kStrikeClip);
    Write("animations/clips/WrongCall.json", kWrongCallClip);
    Write("animations/clips/WrongPath.json", kWrongPathClip);
    Write("animations/clips/Slide.json", kSlideClip);
    Write("animations/clips/Lost.json", kLostClip);
    Write("animations/clips/Hold.json", kHoldClip);
    Write("animations/Body.json", kController);
    Events().clear();
  }

  void Write(const std::string& name, const std::string& text) { harness.assets.Write(name, text); }

  // "Body" with a child "Hand" (an Image, a ShapeRenderer and a Probe), a Probe to receive clip events,
  // and an animator of `controller` starting in `state` (empty: the controller's initial state).
  Animator& AddAnimator(const std::string& controller = "Body", const std::string& state = "") {
    platform::SceneObject& body = harness.World().CreateObject("Body");
    platform::SceneObject& hand = harness.World().CreateObject("Hand", &body);
    hand.AddComponent<platform::Image>();
    hand.AddComponent<platform::ShapeRenderer>();
    hand.AddComponent<test::Probe>();
    body.AddComponent<test::Probe>();
    auto& animator = body.AddComponent<Animator>();
    animator.controller = controller;
    animator.state = state;
    return animator;
  }

  static int CountOf(const std::string& event) {
    return static_cast<int>(std::count(Events().begin(), Events().end(), event));
  }
  int ErrorsMentioning(const std::string& text) const {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
      return line.starts_with("error") && line.find(text) != std::string::npos;
    }));
  }

  test::LogCapture log;
  test::TestEngine harness;
};

struct EventCase {
  const char* state;
  double delta;
  int frames;
  const char* event;
  int fired;
};

TEST_F(AnimatorTest, AnEventFiresOncePerPassOfTheClipHoweverTheFramesFall) {
  const EventCase cases[] = {
      {"Beat", 1.0 / 60.0, 180, "Body.Hit(int 2)", 3},  // 3 s of short frames: three passes
      {"Beat", 0.5, 4, "Body.Hit(int 2)", 2},           // frames ending exactly on the event times
      {"Beat", 2.4, 1, "Body.Hit(int 2)", 2},           // one long frame over 0.5 and 1.5
      {"Tick", 2.5, 1, "Body.Ping()", 2},               // the start of the second and third passes
      {"Strike", 0.3, 10, "Hand.Hit(int 3)", 3},        // a child's component, frames stepping over 0.5
      {"BeatOnce", 1.0 / 60.0, 600, "Body.Hit(int 2)", 1},
      {"BeatOnce", 10.0, 1, "Body.Hit(int 2)", 1},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " in frames of " + std::to_string(c.delta) + " s");
    Animator& animator = AddAnimator("Body", c.state);
    harness.Frames(1);  // the state starts
    Events().clear();
    harness.Frames(c.frames, c.delta);
    EXPECT_EQ(CountOf(c.event), c.fired);
    platform::Destroy(animator.GetObject());
    harness.Frames(1, 0);
  }
}

TEST_F(AnimatorTest, AnEventCallingAComponentReachesOnlyThatComponentOfThatObject) {
  AddAnimator("Body", "Strike");
  harness.Frames(1);
  harness.Frames(60);
  EXPECT_EQ(CountOf("Hand.Hit(int 3)"), 1);
  EXPECT_EQ(CountOf("Body.Hit(int 3)"), 0);
}

TEST_F(AnimatorTest, NoEventRunsWhileTheAnimatorIsDisabledOrItsObjectInactive) {
  Animator& animator = AddAnimator("Body", "Strike");
  harness.Frames(1);
  animator.enabled = false;  // a field write, as data and scripts do
  harness.Frames(3, 0.5);
  EXPECT_EQ(CountOf("Hand.Hit(int 3)"), 0);

  animator.enabled = true;
  animator.GetObject().SetActive(false);
  harness.Frames(3, 0.5);
  EXPECT_EQ(CountOf("Hand.Hit(int 3)"), 0);

  animator.GetObject().SetActive(true);  // enabling starts the state again
  harness.Frames(3, 0.5);
  EXPECT_EQ(CountOf("Hand.Hit(int 3)"), 1);
}

TEST_F(AnimatorTest, BoolParametersSwitchStatesWhenEveryConditionOfATransitionHolds) {
  Animator& animator = AddAnimator();
  animator.SetBool("toAttack", true);  // before the animator first plays: kept
  harness.Frames(1);
  EXPECT_EQ(animator.state, "Idle");  // the controller's initial state
  harness.Frames(1);
  EXPECT_EQ(animator.state, "Attack");

  animator.SetBool("toIdle", true);  // toAttack still true: Attack -> Idle does not hold
  harness.Frames(3);
  EXPECT_EQ(animator.state, "Attack");

  animator.SetBool("toAttack", false);
  harness.Frames(3);
  EXPECT_EQ(animator.state, "Idle");
}

TEST_F(AnimatorTest, PlayRestartsTheStateFromItsStartEvenWhileItPlays) {
  Animator& animator = AddAnimator("Body", "Slide");
  platform::SceneObject& body = animator.GetObject();
  platform::SceneObject& hand = *body.FindChild("Hand");
  harness.Frames(1);
  harness.Frames(30);  // 0.5 s in
  EXPECT_NEAR(body.GetTransform().LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_TRUE(hand.ActiveSelf());
  EXPECT_NEAR(hand.GetComponent<platform::Image>()->color.a, 0.5f, 1e-3f);
  const platform::Color tint = hand.GetComponent<platform::ShapeRenderer>()->material.color;
  EXPECT_NEAR(tint.r, 0.5f, 1e-3f);
  EXPECT_NEAR(tint.b, 0.5f, 1e-3f);

  Events().clear();
  animator.Play("Slide");
  harness.Frames(1);
  EXPECT_EQ(animator.state, "Slide");
  EXPECT_EQ(body.GetTransform().LocalPosition().x, 0.0f);
  EXPECT_FALSE(hand.ActiveSelf());
  EXPECT_EQ(CountOf("Body.Ping()"), 1);  // its events at time 0 fire again

  harness.Frames(120);  // past the end: the last pose holds
  EXPECT_EQ(body.GetTransform().LocalPosition().x, 10.0f);
}

TEST_F(AnimatorTest, AStateThatPlaysOnceGoesOnToItsThenStateWhenItsClipHasEnded) {
  Animator& animator = AddAnimator("Body", "SlideThenTick");
  harness.Frames(1);
  harness.Frames(59);
  EXPECT_EQ(animator.state, "SlideThenTick");
  harness.Frames(2);  // the clip ends, then the next state starts
  EXPECT_EQ(animator.state, "Tick");
  EXPECT_EQ(animator.GetTransform().LocalPosition().x, 10.0f);  // Tick moves nothing: the end pose stays
  Events().clear();
  harness.Frames(60);
  EXPECT_EQ(CountOf("Body.Ping()"), 1);  // Tick loops on
  EXPECT_EQ(animator.state, "Tick");
}

// A pose whose clip time stands still is not sampled again, yet it is put back every frame over what
// others wrote, as a fresh sample would be.
TEST_F(AnimatorTest, AHeldPoseIsPutBackEveryFrameOverWhatOthersWrote) {
  struct HeldCase {
    const char* state;
    bool turnsAndSizesTheBody;  // else it places the body
  };
  for (const HeldCase& held : {HeldCase{"Hold", true}, HeldCase{"Slide", false}}) {
    SCOPED_TRACE(held.state);
    Animator& animator = AddAnimator("Body", held.state);
    platform::Transform& body = animator.GetTransform();
    platform::SceneObject& hand = *animator.GetObject().FindChild("Hand");
    platform::Color& tint = hand.GetComponent<platform::ShapeRenderer>()->material.color;
    harness.Frames(90);  // a Slide has ended by then: its last pose holds
    const glm::quat turn = body.LocalRotation();
    const glm::vec3 size = body.LocalScale(), place = body.LocalPosition();
    const glm::vec3 handPlace = hand.GetTransform().LocalPosition();
    const platform::Color color = tint;
    for (int round = 0; round < 2; ++round) {
      body.SetLocalRotation(glm::quat(0.0f, 0.0f, 0.0f, 1.0f));
      body.SetLocalScale(glm::vec3(5.0f));
      body.SetLocalPosition(glm::vec3(-7.0f));
      hand.GetTransform().SetLocalPosition(glm::vec3(-3.0f));
      tint = platform::Color{0.25f, 0.25f, 0.25f, 0.25f};
      hand.SetActive(false);
      harness.Frames(1);
      if (held.turnsAndSizesTheBody) {
        EXPECT_EQ(body.LocalRotation(), turn);
        EXPECT_EQ(body.LocalScale(), size);
        EXPECT_EQ(hand.GetTransform().LocalPosition(), handPlace);
      } else {
        EXPECT_EQ(body.LocalPosition(), place);
      }
      EXPECT_EQ(tint.g, color.g);
      EXPECT_EQ(tint.b, color.b);
      EXPECT_TRUE(hand.ActiveSelf());
    }
  }
}

struct ErrorCase {
  const char* name;
  const char* controller;
  const char* state;
  const char* error;
};

TEST_F(AnimatorTest, MissingDataIsOneClearErrorAndTheAnimatorGoesOn) {
  const ErrorCase cases[] = {
      {"path", "Body", "Lost",
       "animations/clips/Lost.json: track \"Hand/Nope\" scale: no object at that path under /Body"},
      {"controller", "Absent", "Idle", "animations/Absent.json: animator controller not found"},
      {"state", "Body", "Nowhere", "animations/Body.json: no state \"Nowhere\" (played on /Body)"},
      {"call", "Body", "WrongCall",
       "animations/clips/WrongCall.json: event Probe.Nope at 0 on \"Hand\": Probe has no operation Nope taking "
       "no argument"},
      {"event path", "Body", "WrongPath",
       "animations/clips/WrongPath.json: event Ping at 0.25 on \"Foot\": no object at that path under /Body"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Animator& first = AddAnimator(c.controller, c.state);
    AddAnimator(c.controller, c.state);
    harness.Frames(1);
    first.Play(c.state);
    harness.Frames(2);
    EXPECT_EQ(ErrorsMentioning(c.error), 1);
    EXPECT_EQ(first.state, c.state);
  }
  // What the broken clip can play, it plays.
  Animator& lost = AddAnimator("Body", "Lost");
  harness.Frames(31);
  EXPECT_NEAR(glm::degrees(glm::angle(lost.GetTransform().LocalRotation())), 45.0f, 1e-2f);
}

// A controller "Bad", and a clip "Bad" when the case has one.
struct BrokenFiles {
  const char* controller;
  const char* clip;
  const char* error;
};

TEST_F(AnimatorTest, ABrokenFileIsRefusedWithAnErrorNamingTheFileAndThePlace) {
  constexpr const char* kUsesClip = R"({"states": [{"name": "Idle", "clip": "Bad"}]})";
  const BrokenFiles cases[] = {
      {kUsesClip, R"({"tracks": [{"path": "", "property": "colour", "keys": [[0, 1]]}]})",
       "animations/clips/Bad.json: tracks[0].property: unknown property \"colour\""},
      {kUsesClip, R"({"tracks": [{"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [1, 2]]}]})",
       "animations/clips/Bad.json: tracks[0].keys[1]: expected [x, y, z], got 2"},
      {kUsesClip, R"({"length": 0.5, "events": [{"time": 1, "message": "Ping"}]})",
       "animations/clips/Bad.json: length 0.5 ends before the last key or event, at 1"},
      {kUsesClip, nullptr, "animations/clips/Bad.json: animation clip not found"},
      {kUsesClip, nullptr, "animations/Bad.json: states[0].clip: clip \"Bad\" is missing or broken"},
      {R"({"states": [{"name": "Idle"}],
           "transitions": [{"from": "Idle", "to": "Run", "when": {"go": true}}]})",
       nullptr, "animations/Bad.json: transitions[0].to: no state \"Run\""},
      {R"({"states": [{"name": "Idle"}, {"name": "Run"}],
           "transitions": [{"from": "Idle", "to": "Run", "when": {"go": true}}]})",
       nullptr, "animations/Bad.json: transitions[0].when.go: not a parameter of this controller"},
      {R"({"states": [{"name": "Idle", "then": "Run"}]})", nullptr, "animations/Bad.json: states[0].then: no state \"Run\""},
      {R"({"states": [)", nullptr, "animations/Bad.json: not valid JSON"},
  };
  for (const BrokenFiles& c : cases) {
    SCOPED_TRACE(c.error);
    test::TestEngine fresh;
    test::LogCapture errors;
    fresh.assets.Write("animations/Bad.json", c.controller);
    if (c.clip) fresh.assets.Write("animations/clips/Bad.json", c.clip);
    auto& animator = fresh.World().CreateObject("Holder").AddComponent<Animator>();
    animator.controller = "Bad";
    animator.state = "Idle";
    fresh.Frames(2);
    EXPECT_TRUE(errors.Contains(c.error)) << (errors.lines.empty() ? "no errors" : errors.lines.front());
    EXPECT_EQ(animator.state, "Idle");  // it keeps the name and moves nothing
  }
}

}  // namespace
