#pragma once

#include <cstddef>

// How many times the process has asked for heap memory so far (every operator new is counted).
std::size_t AllocationCount();
