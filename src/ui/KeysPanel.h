#pragma once
// The options' page of keys: one row per action (jump, pause, the four ways to aim) with its key on
// the keyboard and its button on a gamepad. Pressing a cell waits for the next key of that device
// (pressing it again gives up); the keys of the panel's own focus are held back meanwhile. RESET
// brings the default keys back; BACK (Escape, B) returns to the options.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class PlayerOptions;

class KeysPanel : public platform::Component {
 public:
  static void Bind();

  platform::Ref<PlayerOptions> options;  // set by the options that put the panel into the canvas
  // In the order of the actions: the text on each cell.
  std::vector<platform::Ref<platform::Text>> keyboardKeys, gamepadKeys;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void ChooseKeyboard(int action);
  void ChooseGamepad(int action);
  void Reset();
  void Back();
  void ShowKeys();

 private:
  void Choose(int action, bool gamepad);
  void StopWaiting();
  std::string Word(const std::string& key) const;

  int waitingFor_ = -1;  // the action whose key is awaited; -1 for none
  bool waitingOnGamepad_ = false;
  std::uint64_t waitingSince_ = 0;  // the frame the wait began: the press that began it is not the key
};
