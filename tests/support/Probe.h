#pragma once
// A component that records what happens to it, with fields of every kind, for engine tests.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/Color.h"
#include "platform/time/Routine.h"

namespace test {

enum class Mood { Calm, Angry };

struct Reading {
  std::string label;
  int amount = 0;
  platform::Ref<platform::SceneObject> source;
};

// A second record type, so that a message name reaching overloads for two records can be tested.
struct Gust {
  float strength = 0;
};
// A record type no Probe operation takes.
struct Tally {
  int count = 0;
};

// Every Probe appends "<object>.<event>" here.
std::vector<std::string>& Events();

class Probe : public platform::Component {
 public:
  static void Bind();  // once per process

  bool flag = false;
  int count = 0;
  float speed = 1.5f;
  std::string label;
  glm::vec3 offset{0.0f};
  platform::Color tint;
  Mood mood = Mood::Calm;
  Reading reading;
  std::vector<int> numbers;
  std::vector<Reading> readings;
  platform::Ref<platform::SceneObject> target;
  platform::Ref<Probe> partner;

  void OnCreate() override { Record("OnCreate"); }
  void OnEnable() override { Record("OnEnable"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnStart() override { Record("OnStart"); }
  void OnFrame() override;
  void OnPhysicsTick() override { Record("OnPhysicsTick"); }
  void OnDestroy() override { Record("OnDestroy"); }

  void Ping() { Record("Ping()"); }
  void Hit(float) { Record("Hit(float)"); }
  void Hit(int amount) { Record("Hit(int " + std::to_string(amount) + ")"); }
  void Hit(std::string what) { Record("Hit(string " + what + ")"); }
  void Hit(Reading r) { Record("Hit(Reading " + r.label + ")"); }
  void Hit(Gust g) { Record("Hit(Gust " + std::to_string(static_cast<int>(g.strength)) + ")"); }
  // Keep the address of what they were given, so that a test can tell the sender's own from a copy.
  void Keep(std::string_view text) { keptAt = text.data(); }
  void Keep(const Reading& r) { keptAt = &r; }
  void SetMood(Mood value) { mood = value; }
  float Scaled(float factor, int times) const { return speed * factor * static_cast<float>(times); }
  void UseTarget() { Record("UseTarget " + target->name); }
  void Later() { Record("Later@" + std::to_string(frame)); }

  platform::Routine Ticker();
  platform::Routine WaitBriefly();

  const void* keptAt = nullptr;
  bool frameThrows = false;
  bool startsTickerInFrame = false;  // at its next frame tick, once
  int frame = 0;

 private:
  void Record(const std::string& event);
};

}  // namespace test
