#pragma once
// Planted: the bot's mind reaching into the engine.
#include "platform/input/Input.h"
