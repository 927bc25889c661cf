/*
 * The stored setting is the source of truth: Toggle and TurnOn write it first, then Apply reads it
 * back into the game, the marks and the label, as OnStart does. A change stored by other means
 * reaches them only at the next Apply.
 */
#include "core/AssistOption.h"

#include "core/GameController.h"
#include "platform/gui/Text.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Bind.h"
#include "platform/storage/StoredSettings.h"
#include "ui/LanguageManager.h"

void AssistOption::Bind() {
  platform::BindComponent<AssistOption>("AssistOption")
      .Field("game", &AssistOption::game)
      .Field("toggleLabel", &AssistOption::toggleLabel)
      .Field("marks", &AssistOption::marks)
      .Operation<&AssistOption::Toggle>("Toggle")
      .Operation<&AssistOption::TurnOn>("TurnOn");
}

// A key never stored reads as 0, so ASSIST starts off; a stored 2 counts as off too, and Toggle
// would then write 1.
bool AssistOption::StoredOn() { return platform::StoredSettings::Current().GetInt(kStoredKey, 0) == 1; }

void AssistOption::OnStart() { Apply(); }

void AssistOption::Toggle() {
  Store(!StoredOn());
  Apply();
}

void AssistOption::TurnOn() {
  Store(true);
  Apply();
}

void AssistOption::Store(bool on) {
  platform::StoredSettings& settings = platform::StoredSettings::Current();
  settings.SetInt(kStoredKey, on ? 1 : 0);
  settings.Save();
}

void AssistOption::Apply() {
  game->assist = StoredOn();
  for (const auto& mark : marks) mark->SetActive(game->assist);
  // Leaving before the lookup lets an option without a toggle work where there is no Canvas.
  if (!toggleLabel) return;
  platform::SceneObject* canvas = platform::Find("Canvas");
  if (!canvas) throw platform::MissingReference("no Canvas object to translate the ASSIST toggle");
  const LanguageManager& languages = canvas->RequireComponent<LanguageManager>();
  toggleLabel->text =
      languages.GetWordForKey("#gp_Assist") + languages.GetWordForKey(game->assist ? "#gp_Assist_ON" : "#gp_Assist_OFF");
}
