#include "ui/IntroManager.h"

#include "platform/object/Scenes.h"
#include "platform/reflect/Bind.h"

namespace {
constexpr double kTitleCardSeconds = 3;
}

void IntroManager::Bind() {
  platform::BindComponent<IntroManager>("IntroManager").Operation("LoadMainMenu", &IntroManager::LoadMainMenu);
}

void IntroManager::OnStart() { CallLater("LoadMainMenu", kTitleCardSeconds); }

void IntroManager::LoadMainMenu() { platform::Scenes::Load("MainMenu"); }
