#pragma once
// The start menu's line about the controls, in words for what the player has: the keys' and the mouse's
// once either has been used (on a landscape screen), else touch alone. The language file holds both
// lines, under the element's own key and under `touchKey`.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class LanguageManager;

class ControlsHint : public platform::Component {
 public:
  static void Bind();

  platform::Ref<LanguageManager> languages;
  std::string touchKey;

  void OnFrame() override;

 private:
  bool touchShown_ = false;
  std::string written_;  // the line as this wrote it; another text there (a new language) is written again
};
