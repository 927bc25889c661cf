#pragma once
// Marks a powerup object; the kind of powerup is decided by its template's name.

#include "platform/object/Component.h"

class PowerUp : public platform::Component {
 public:
  static void Bind();

  int type = 0;
};
