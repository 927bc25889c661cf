/*
 * Chooses between the touch line and the keys' line in OnFrame, and looks the words up again when
 * the choice or the text on screen has changed.
 */
#include "ui/ControlsHint.h"

#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/LanguageManager.h"

void ControlsHint::Bind() {
  platform::BindComponent<ControlsHint>("ControlsHint")
      .Field("languages", &ControlsHint::languages)
      .Field("touchKey", &ControlsHint::touchKey);
}

void ControlsHint::OnFrame() {
  const glm::vec2 screen = platform::Input::ScreenSize();
  const bool touch = !platform::Input::KeysOrMouseSeen() || screen.x < screen.y;
  platform::Text& line = GetObject().RequireComponent<platform::Text>();
  // Before the first write written_ is empty, so the lookup runs even though touchShown_ already
  // starts as false.
  if (touch == touchShown_ && !written_.empty() && line.text == written_) return;
  line.text = languages->GetWordForKey(touch ? touchKey : GetObject().name);
  touchShown_ = touch;
  written_ = line.text;
}
