/*
 * Exposes the powerup's integer type to binding as "type".
 */
#include "world/PowerUp.h"

#include "platform/reflect/Bind.h"

void PowerUp::Bind() { platform::BindComponent<PowerUp>("PowerUp").Field("type", &PowerUp::type); }
