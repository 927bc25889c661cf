#pragma once
// The fields every joystick binds, for the base and each variant.

#include "platform/reflect/Bind.h"
#include "player/Joystick.h"

template <class T>
platform::ComponentBinder<T> BindJoystick(std::string name) {
  return platform::BindComponent<T>(std::move(name))
      .Field("handleLimit", &T::handleLimit)
      .Field("inputVector", &T::inputVector)
      .Field("background", &T::background)
      .Field("handle", &T::handle)
      .Field("joystickInteraction", &T::joystickInteraction)
      .template Operation<&T::Horizontal>("Horizontal")
      .template Operation<&T::Vertical>("Vertical");
}
