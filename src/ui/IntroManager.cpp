/*
 * Leads to the main menu by two ways, a delayed call set at the start and a press noticed in
 * OnFrame, both ending in LoadMainMenu.
 */
#include "ui/IntroManager.h"

#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/reflect/Bind.h"

namespace {
constexpr double kTitleCardSeconds = 3;
}

void IntroManager::Bind() {
  platform::BindComponent<IntroManager>("IntroManager").Operation<&IntroManager::LoadMainMenu>("LoadMainMenu");
}

// The name is the one registered in Bind, so the two must change together.
void IntroManager::OnStart() { CallLater("LoadMainMenu", kTitleCardSeconds); }

void IntroManager::OnFrame() {
  // Gathered into one flag, so that several presses in a frame ask for the menu once.
  bool skipped = false;
  for (size_t key = 0; key < platform::kKeyCount; ++key) skipped = skipped || platform::Input::KeyWentDown(static_cast<platform::Key>(key));
  for (const platform::PointerEvent& event : platform::Input::PointerEvents())
    skipped = skipped || event.phase == platform::PointerEvent::Phase::Down;
  if (skipped) LoadMainMenu();
}

void IntroManager::LoadMainMenu() { platform::Scenes::Load("MainMenu"); }
