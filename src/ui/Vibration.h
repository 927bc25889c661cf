#pragma once
// What a player feels of the run's hard moments while the vibration option is on: a short vibration of
// the phone and a rumble of the gamepad, each through the host, and only where the host offers it (a
// browser without a vibration interface, a pad that cannot rumble: nothing).

enum class Jolt { Hit, ShieldBreak, Death };

class Vibration {
 public:
  static void Feel(Jolt jolt);
  // Whether this device can vibrate or rumble at all.
  static bool Available();
};
