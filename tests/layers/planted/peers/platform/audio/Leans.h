#pragma once
#include "platform/physics/Planar.h"
