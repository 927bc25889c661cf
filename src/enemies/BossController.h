#pragma once
// The bosses. For now: what the run loop asks of them.

#include "platform/object/Component.h"

class BossController : public platform::Component {
 public:
  static void Bind();

  void Reset() {}
  bool AreAllBossesDefeated() const { return false; }
};
