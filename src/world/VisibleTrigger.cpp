/*
 * Binds the list of receivers and sends them a message in list order, testing each reference
 * before asking whether its object is active.
 */
#include "world/VisibleTrigger.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void VisibleTrigger::Bind() {
  platform::BindComponent<VisibleTrigger>("VisibleTrigger").Field("objectsToNotify", &VisibleTrigger::objectsToNotify);
}

void VisibleTrigger::Relay(const char* message) const {
  for (const auto& receiver : objectsToNotify)
    if (receiver && receiver->ActiveInHierarchy()) receiver->SendNamedMessage(message);
}
