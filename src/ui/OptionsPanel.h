#pragma once
// The options panel: one row per option, each a button that steps its option on (a switch turns, a
// choice moves to the next), with the option's value written beside its name in the player's language.
// Its BACK (Escape, B) returns to the menu that opened it.

#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class PlayerOptions;

class OptionsPanel : public platform::Component {
 public:
  static void Bind();

  platform::Ref<PlayerOptions> options;  // set by the options that put the panel into the canvas
  platform::Ref<platform::Text> leftHandedValue, controlSizeValue, controlOpacityValue, screenShakeValue,
      flashesValue, vibrationValue, textSizeValue, threatOutlinesValue;

  void OnEnable() override;

  void ToggleLeftHanded();
  void NextControlSize();
  void NextControlOpacity();
  void ToggleScreenShake();
  void ToggleFlashes();
  void ToggleVibration();
  void ToggleTextSize();
  void ToggleThreatOutlines();
  void OpenKeys();
  void Back();

  // Writes every row's value from the options.
  void ShowValues();

 private:
  void Changed();
  // An on/off option turned the other way.
  void Flip(bool& option);
};
