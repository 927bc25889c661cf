/*
 * Loads the player's options, watches them for changes, stores those changes and applies the ones
 * the canvas and the aim stick need. The public fields are the working copy, and stored_ remembers
 * their values at the last load or store; Commit compares the two each frame, so a field may be
 * written from anywhere. OnCreate has to fill both before the first Commit, or loaded values would
 * count as edits. The panels are copied in at start, and the open and close methods move between
 * them through the canvas's MenuManager.
 */
#include "ui/PlayerOptions.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Log.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/StickPointer.h"
#include "platform/object/Copy.h"
#include "platform/object/MissingReference.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/storage/StoredSettings.h"
#include "ui/KeysPanel.h"
#include "ui/LanguageManager.h"
#include "ui/MenuManager.h"
#include "ui/OptionsPanel.h"

namespace {

// Names under which the options are stored. Renaming one makes Lookup miss the saved value, and
// the option falls back to its default.
constexpr const char* kLeftHanded = "OptionLeftHanded";
constexpr const char* kControlSize = "OptionControlSize";
constexpr const char* kControlOpacity = "OptionControlOpacity";
constexpr const char* kScreenShake = "OptionScreenShake";
constexpr const char* kFlashes = "OptionReducedFlashes";
constexpr const char* kVibration = "OptionVibration";
constexpr const char* kTextSize = "OptionLargeText";
constexpr const char* kThreatOutlines = "OptionThreatOutlines";

// Small and large controls against today's; large text against normal.
constexpr float kControlScales[] = {0.75f, 1.0f, 1.3f};
constexpr float kLargeTextScale = 1.1f;

// A stored whole number from `least` to `most`; anything else keeps the default, with a warning naming
// the key, so that a damaged save plays as a fresh one.
int LoadNumber(const platform::StoredSettings& settings, const char* key, int least, int most, int fallback) {
  const platform::StoredSettings::Stored* stored = settings.Lookup(key);
  if (!stored) return fallback;
  // get_if gives null when the stored value is of another type, which then takes the same path as
  // a number out of range.
  const int* value = std::get_if<int>(stored);
  if (value && *value >= least && *value <= most) return *value;
  platform::Log::Warning(std::string("Stored \"") + key + "\" is not a whole number from " + std::to_string(least) +
                         " to " + std::to_string(most) + "; using " + std::to_string(fallback));
  return fallback;
}

// Switches are stored as 0 or 1; a stored 2 is out of range and gives the fallback, with the
// warning.
bool LoadSwitch(const platform::StoredSettings& settings, const char* key, bool fallback) {
  return LoadNumber(settings, key, 0, 1, fallback ? 1 : 0) == 1;
}

}  // namespace

void BindControlSize() {
  platform::BindEnum<ControlSize>(
      "ControlSize",
      {{"Small", ControlSize::Small}, {"Medium", ControlSize::Medium}, {"Large", ControlSize::Large}});
}

void PlayerOptions::Bind() {
  using O = PlayerOptions;
  platform::BindComponent<O>("PlayerOptions")
      .Field("leftHanded", &O::leftHanded)
      .Field("controlSize", &O::controlSize)
      .Field("controlOpacity", &O::controlOpacity)
      .Field("screenShake", &O::screenShake)
      .Field("reducedFlashes", &O::reducedFlashes)
      .Field("vibration", &O::vibration)
      .Field("largeText", &O::largeText)
      .Field("threatOutlines", &O::threatOutlines)
      .Field("panel", &O::panel)
      .Field("keysPanel", &O::keysPanel)
      .Field("aimStick", &O::aimStick)
      .Operation<&O::OpenOptions>("OpenOptions")
      .Operation<&O::CloseOptions>("CloseOptions")
      .Operation<&O::OpenKeys>("OpenKeys")
      .Operation<&O::CloseKeys>("CloseKeys")
      .Operation<&O::IsOpen>("IsOpen")
      .Operation<&O::BindKey>("BindKey")
      .Operation<&O::ResetKeys>("ResetKeys");
}

void PlayerOptions::OnCreate() {
  Instance = this;
  Load();
  // Taken after Load, so that loading alone does not count as a change.
  stored_ = Current();
  Apply();
}

// The panel is a template, so that every scene's menus share one; it joins this canvas's menus and its
// language. Copied once the scene's objects are all created, as a copy cannot enter a tree being created.
void PlayerOptions::OnStart() {
  if (!panel || !keysPanel) throw platform::MissingReference(GetObject().Path() + ": PlayerOptions lacks a panel");
  // Each copy is pointed at this canvas's options, since the template is shared between scenes.
  PutMenu(*panel, kMenuName).RequireComponent<OptionsPanel>().options = this;
  PutMenu(*keysPanel, kKeysMenuName).RequireComponent<KeysPanel>().options = this;
}

// The copy takes the name that the open and close methods pass to the MenuManager, and stays
// hidden until one of them shows it. On a canvas without a LanguageManager the copy is not
// translated.
platform::SceneObject& PlayerOptions::PutMenu(const platform::SceneObject& original, const char* name) {
  platform::SceneObject& copy = platform::CopyInto(original, GetObject());
  copy.name = name;
  copy.SetActive(false);
  Menus().menus.emplace_back(&copy);
  if (auto* languages = GetObject().GetComponent<LanguageManager>()) languages->TranslateInterface(&copy);
  return copy;
}

MenuManager& PlayerOptions::Menus() const { return GetObject().RequireComponent<MenuManager>(); }

// Each field's present value is passed as the fallback, so an option with no stored key is left as
// it was.
void PlayerOptions::Load() {
  const auto& settings = platform::StoredSettings::Current();
  leftHanded = LoadSwitch(settings, kLeftHanded, leftHanded);
  // The upper bound 2 is the last ControlSize; a new size would also touch kControlScales,
  // ControlSizeIndex and the panel's step and size names.
  controlSize = static_cast<ControlSize>(LoadNumber(settings, kControlSize, 0, 2, static_cast<int>(controlSize)));
  controlOpacity = LoadNumber(settings, kControlOpacity, kLeastOpacity, 100, controlOpacity);
  screenShake = LoadSwitch(settings, kScreenShake, screenShake);
  reducedFlashes = LoadSwitch(settings, kFlashes, reducedFlashes);
  vibration = LoadSwitch(settings, kVibration, vibration);
  largeText = LoadSwitch(settings, kTextSize, largeText);
  threatOutlines = LoadSwitch(settings, kThreatOutlines, threatOutlines);
  keys = KeyBindings::Load(settings);
}

PlayerOptions::Values PlayerOptions::Current() const {
  return {leftHanded, controlSize, controlOpacity, screenShake, reducedFlashes, vibration, largeText, threatOutlines,
          keys};
}

// Only what changed is written: a key the player never touched stays absent, as on a fresh save.
void PlayerOptions::Store(const Values& values) {
  auto& settings = platform::StoredSettings::Current();
  const auto put = [&](const char* key, int value, int was) {
    // An opacity going from 100 to 40 sets only its own key; the switches arrive here as 0 or 1.
    if (value != was) settings.SetInt(key, value);
  };
  put(kLeftHanded, values.leftHanded, stored_.leftHanded);
  put(kControlSize, static_cast<int>(values.controlSize), static_cast<int>(stored_.controlSize));
  put(kControlOpacity, values.controlOpacity, stored_.controlOpacity);
  put(kScreenShake, values.screenShake, stored_.screenShake);
  put(kFlashes, values.reducedFlashes, stored_.reducedFlashes);
  put(kVibration, values.vibration, stored_.vibration);
  put(kTextSize, values.largeText, stored_.largeText);
  put(kThreatOutlines, values.threatOutlines, stored_.threatOutlines);
  values.keys.Store(settings, stored_.keys);
  settings.Save();
  // Has to come last, because the comparisons above read the old stored_; set sooner, it would
  // make nothing look changed.
  stored_ = values;
}

void PlayerOptions::OnFrame() { Commit(); }

void PlayerOptions::Commit() {
  // Clamped before the comparison, so the value stored is within range: a script's 10 becomes 40.
  controlOpacity = std::clamp(controlOpacity, kLeastOpacity, 100);
  const Values now = Current();
  // This is reached every frame, so an unchanged set returns here without touching the storage.
  if (now == stored_) return;
  Store(now);
  Apply();
}

// What the canvas draws itself; the controls, the camera, the flashes and the threats read the options
// where they act.
void PlayerOptions::Apply() {
  if (auto* canvas = GetObject().GetComponent<platform::Canvas>()) canvas->textScale = TextScale();
  if (aimStick) {
    // An action has a keyboard key and may have a gamepad one as well, so the stick gets one or
    // two keys for a direction.
    const auto keysOf = [&](KeyAction action) {
      const auto index = static_cast<size_t>(action);
      std::vector<platform::Key> held{keys.keyboard[index]};
      if (keys.gamepad[index]) held.push_back(*keys.gamepad[index]);
      return held;
    };
    // The lists are replaced whole rather than added to, so a key the player has bound away no
    // longer drives the stick.
    aimStick->upKeys = keysOf(KeyAction::AimUp);
    aimStick->downKeys = keysOf(KeyAction::AimDown);
    aimStick->leftKeys = keysOf(KeyAction::AimLeft);
    aimStick->rightKeys = keysOf(KeyAction::AimRight);
  }
}

// Guards the lookups in kControlScales and in the panel's size names: a field holding 5 gives 2,
// one holding -1 gives 0.
int PlayerOptions::ControlSizeIndex() const { return std::clamp(static_cast<int>(controlSize), 0, 2); }

float PlayerOptions::ControlScale() const { return kControlScales[ControlSizeIndex()]; }

float PlayerOptions::TextScale() const { return largeText ? kLargeTextScale : 1.0f; }

void PlayerOptions::OpenOptions(std::string from) {
  // `from` is used here before the next line moves it away.
  Menus().CloseMenu(from);
  returnTo_ = std::move(from);
  Menus().ShowMenu(std::string(kMenuName));
}

// returnTo_ is left alone, so after a visit to the keys the options panel's BACK still leads to
// the menu that opened it.
void PlayerOptions::OpenKeys() {
  Menus().CloseMenu(std::string(kMenuName));
  Menus().ShowMenu(std::string(kKeysMenuName));
}

void PlayerOptions::CloseKeys() {
  Menus().CloseMenu(std::string(kKeysMenuName));
  Menus().ShowMenu(std::string(kMenuName));
}

bool PlayerOptions::IsOpen() const {
  return Menus().IsSpecificMenuOpen(kMenuName) || Menus().IsSpecificMenuOpen(kKeysMenuName);
}

bool PlayerOptions::BindKey(std::string action, std::string key) {
  KeyAction chosen;
  platform::Key pressed;
  // The tests run left to right and stop at the first failure, so Bind is reached only when both
  // names were parsed.
  if (!KeyBindings::ParseAction(action, chosen) || !platform::ParseKeyName(key, pressed) || !keys.Bind(chosen, pressed)) {
    platform::Log::Error("no key " + key + " for the action " + action);
    return false;
  }
  // Stored and applied at once instead of waiting for the next frame.
  Commit();
  return true;
}

void PlayerOptions::ResetKeys() {
  keys = KeyBindings::Defaults();
  Commit();
}

void PlayerOptions::CloseOptions() {
  Menus().CloseMenu(std::string(kMenuName));
  // With no menu recorded the panel just closes and nothing opens in its place.
  if (!returnTo_.empty()) Menus().ShowMenu(returnTo_);
}
