#pragma once
#include "common/PlayerState.h"
#include "core/GameController.h"
