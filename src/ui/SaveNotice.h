#pragma once
// A short line in the menu when progress is not being saved (a save that cannot be read, a folder that
// cannot be written, a full disk): the text of its object follows the store's notice, and is empty while
// saving works.

#include "platform/object/Component.h"

class SaveNotice : public platform::Component {
 public:
  static void Bind();

  void OnFrame() override;
};
