#pragma once
// ProcessClock: seconds since the program started (since its static initialisation, just after the
// system's loader has linked the libraries), for reporting how long start-up took.

namespace platform {

double SecondsSinceProcessStart();

}  // namespace platform
