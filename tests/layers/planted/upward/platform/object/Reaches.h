#pragma once
#include "platform/object/World.h"
#include "platform/app/Engine.h"
