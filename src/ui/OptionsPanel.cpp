/*
 * Turns presses on the option rows into changes of the shared PlayerOptions and writes the
 * resulting values back onto the rows. A toggle or step edits a field of `options` directly and
 * then goes through Changed, which commits the edit and redraws the values. The panel keeps no
 * option state of its own, so ShowValues can run at any time to bring the texts in line. The keys
 * page and the way back are handed on to PlayerOptions.
 */
#include "ui/OptionsPanel.h"

#include <string>

#include "platform/gui/Button.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/LanguageManager.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundManager.h"
#include "ui/Vibration.h"

namespace {

// The steps of the opacity row, lowest after highest.
constexpr int kOpacityStep = 20;

}  // namespace

void OptionsPanel::Bind() {
  using P = OptionsPanel;
  platform::BindComponent<P>("OptionsPanel")
      .Field("options", &P::options)
      .Field("leftHandedValue", &P::leftHandedValue)
      .Field("controlSizeValue", &P::controlSizeValue)
      .Field("controlOpacityValue", &P::controlOpacityValue)
      .Field("screenShakeValue", &P::screenShakeValue)
      .Field("flashesValue", &P::flashesValue)
      .Field("vibrationValue", &P::vibrationValue)
      .Field("textSizeValue", &P::textSizeValue)
      .Field("threatOutlinesValue", &P::threatOutlinesValue)
      .Operation<&P::ToggleLeftHanded>("ToggleLeftHanded")
      .Operation<&P::NextControlSize>("NextControlSize")
      .Operation<&P::NextControlOpacity>("NextControlOpacity")
      .Operation<&P::ToggleScreenShake>("ToggleScreenShake")
      .Operation<&P::ToggleFlashes>("ToggleFlashes")
      .Operation<&P::ToggleVibration>("ToggleVibration")
      .Operation<&P::ToggleTextSize>("ToggleTextSize")
      .Operation<&P::ToggleThreatOutlines>("ToggleThreatOutlines")
      .Operation<&P::OpenKeys>("OpenKeys")
      .Operation<&P::Back>("Back")
      .Operation<&P::ShowValues>("ShowValues");
}

// The language may have changed while the panel was closed.
void OptionsPanel::OnEnable() { ShowValues(); }

// The commit comes before the redraw because Commit may clamp the opacity, and the rows should
// show the value that was kept.
void OptionsPanel::Changed() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
  options->Commit();
  ShowValues();
}

// Takes the option by reference, so the field inside PlayerOptions itself changes and Commit sees
// it differ from the stored values.
void OptionsPanel::Flip(bool& option) {
  option = !option;
  Changed();
}

void OptionsPanel::ToggleLeftHanded() { Flip(options->leftHanded); }

void OptionsPanel::NextControlSize() {
  // Wraps from the last size to the first: Large is 2, and (2 + 1) % 3 gives 0, Small. The 3 has
  // to follow the number of sizes.
  options->controlSize = static_cast<ControlSize>((static_cast<int>(options->controlSize) + 1) % 3);
  Changed();
}

void OptionsPanel::NextControlOpacity() {
  const int next = options->controlOpacity + kOpacityStep;
  // From 40 the presses give 60, 80 and 100; then 120 exceeds 100 and the row starts again at 40.
  // A stored 50 goes to 70, 90, then 40.
  options->controlOpacity = next > 100 ? PlayerOptions::kLeastOpacity : next;
  Changed();
}

void OptionsPanel::ToggleScreenShake() { Flip(options->screenShake); }

void OptionsPanel::ToggleFlashes() { Flip(options->reducedFlashes); }

void OptionsPanel::ToggleVibration() { Flip(options->vibration); }

void OptionsPanel::ToggleTextSize() { Flip(options->largeText); }

void OptionsPanel::ToggleThreatOutlines() { Flip(options->threatOutlines); }

void OptionsPanel::OpenKeys() {
  // Without a sound manager the press makes no click but still works.
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
  options->OpenKeys();
}

void OptionsPanel::Back() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
  options->CloseOptions();
}

void OptionsPanel::ShowValues() {
  // PutMenu sets `options` only after the panel is copied, so an earlier call leaves the texts
  // alone.
  if (!options) return;
  const platform::SceneObject* canvas = GetObject().Parent();
  // The panel is copied directly under the canvas, so the language is looked up on its parent;
  // with no manager there the raw keys are shown.
  const LanguageManager* languages = canvas ? canvas->GetComponent<LanguageManager>() : nullptr;
  const auto word = [&](const char* key) { return languages ? languages->GetWordForKey(key) : std::string(key); };
  const auto show = [](platform::Ref<platform::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
  };
  const auto onOff = [&](bool on) { return word(on ? "#op_On" : "#op_Off"); };
  static constexpr const char* kSizes[] = {"#op_Small", "#op_Medium", "#op_Large"};
  show(leftHandedValue, onOff(options->leftHanded));
  // ControlSizeIndex stays within 0 to 2, which keeps this inside the three entries of kSizes.
  show(controlSizeValue, word(kSizes[options->ControlSizeIndex()]));
  show(controlOpacityValue, std::to_string(options->controlOpacity) + " %");
  show(screenShakeValue, onOff(options->screenShake));
  // The option is held as a reduction, so false reads as On and true as Reduced.
  show(flashesValue, word(options->reducedFlashes ? "#op_Reduced" : "#op_On"));
  // Where nothing can vibrate the row says so and takes no press.
  const bool canVibrate = Vibration::Available();
  show(vibrationValue, canVibrate ? onOff(options->vibration) : word("#op_NoVibration"));
  // The row's button is found on the parent of the value text.
  if (vibrationValue)
    if (auto* row = vibrationValue->GetObject().Parent()->GetComponent<platform::Button>()) row->interactable = canVibrate;
  show(textSizeValue, word(options->largeText ? "#op_Large" : "#op_Normal"));
  show(threatOutlinesValue, onOff(options->threatOutlines));
}
