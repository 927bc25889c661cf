#pragma once
// The player's options for hands, eyes and comfort, one per stored key beside the progress: which side
// the aim stick and JUMP sit on, their size and opacity, the camera's shake, full-screen flashes, vibration,
// the text size and outlines around threats. Every scene with menus holds one on its "Canvas"; it loads
// the stored options when created, puts the options panel (a template) into its canvas as one more menu
// when it starts, and stores an option as soon as it changes, whoever changed it (the panel, a script).
// Every option's default is the game as it plays without them.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/KeyBindings.h"

class MenuManager;
namespace platform {
class StickPointer;
}

enum class ControlSize { Small, Medium, Large };

class PlayerOptions : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<PlayerOptions> Instance;  // the most recently created

  bool leftHanded = false;  // the aim stick on the right, JUMP on the left
  ControlSize controlSize = ControlSize::Medium;
  int controlOpacity = 100;  // per cent, 40 to 100
  bool screenShake = true;
  bool reducedFlashes = false;  // an edge tint in place of each full-screen flash
  bool vibration = false;
  bool largeText = false;
  bool threatOutlines = false;
  KeyBindings keys;  // scripts set them through BindKey and ResetKeys

  // The options panel and its page of keys, copied into the canvas as the menus "OptionsPanel" and
  // "KeysPanel".
  platform::Ref<platform::SceneObject> panel;
  platform::Ref<platform::SceneObject> keysPanel;
  // The run's aim stick, whose keys follow the chosen ones; none outside a run's scene.
  platform::Ref<platform::StickPointer> aimStick;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Closes the menu `from` and opens the panel; the panel's BACK opens `from` again.
  // Stores and applies what changed since the last time; every frame does it too, for scripts.
  void Commit();

  void OpenOptions(std::string from);
  void CloseOptions();
  // From the options panel to its keys and back.
  void OpenKeys();
  void CloseKeys();
  // Whether the options panel or its keys are open.
  bool IsOpen() const;

  // "Jump", "Pause", "AimUp", "AimDown", "AimLeft", "AimRight" and a key's script name; false (logged)
  // for either unknown or a key the action cannot take.
  bool BindKey(std::string action, std::string key);
  void ResetKeys();

  // The control size as 0 (small) to 2 (large), whatever a script wrote into the field.
  int ControlSizeIndex() const;
  // The control rectangles' size over the one the layout gives them.
  float ControlScale() const;
  float TextScale() const;

  static constexpr int kLeastOpacity = 40;
  static constexpr const char* kMenuName = "OptionsPanel";
  static constexpr const char* kKeysMenuName = "KeysPanel";

 private:
  struct Values {
    bool leftHanded;
    ControlSize controlSize;
    int controlOpacity;
    bool screenShake, reducedFlashes, vibration, largeText, threatOutlines;
    KeyBindings keys;
    bool operator==(const Values&) const = default;
  };
  Values Current() const;
  void Load();
  void Store(const Values& values);
  void Apply();
  MenuManager& Menus() const;
  // A copy of the template as the menu `name`, in this canvas's language.
  platform::SceneObject& PutMenu(const platform::SceneObject& original, const char* name);

  Values stored_{};
  std::string returnTo_;
};

void BindControlSize();
