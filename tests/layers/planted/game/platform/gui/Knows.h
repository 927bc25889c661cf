#pragma once
#include "platform/base/Log.h"
#include "core/GameController.h"
