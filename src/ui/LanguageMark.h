#pragma once
// Marks the button of the language in use: its `mark` is shown while the scene's language manager speaks
// `culture`, and hidden otherwise.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class LanguageManager;

class LanguageMark : public platform::Component {
 public:
  static void Bind();

  platform::Ref<LanguageManager> languages;
  std::string culture;
  platform::Ref<platform::SceneObject> mark;

  void OnFrame() override;
};
