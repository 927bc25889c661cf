/*
 * Turns its own object off on creation when the app reports that it cannot quit.
 */
#include "ui/QuitButton.h"

#include "platform/app/App.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void QuitButton::Bind() { platform::BindComponent<QuitButton>("QuitButton"); }

void QuitButton::OnCreate() {
  if (!platform::App::CanQuit()) GetObject().SetActive(false);
}
