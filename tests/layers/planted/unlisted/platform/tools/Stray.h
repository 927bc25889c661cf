#pragma once
#include "platform/base/Log.h"
