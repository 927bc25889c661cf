/*
 * Registers the player states with the reflection layer by name; a state added to the enum needs
 * its entry here too.
 */
#include "common/PlayerState.h"

#include "platform/reflect/Bind.h"

void BindPlayerState() {
  platform::BindEnum<PlayerState>("PlayerState", {{"Still", PlayerState::Still},
                                                  {"Running", PlayerState::Running},
                                                  {"Areal", PlayerState::Areal},
                                                  {"Dead", PlayerState::Dead}});
}
