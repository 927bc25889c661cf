#pragma once
// The system's requests to stop (SIGTERM, SIGINT from Ctrl+C, SIGHUP when the terminal goes) end the game
// as its own Quit does, in a window and headless: the frame ends, the quit save runs, and the process
// exits with 128 + the signal's number, as a shell reports a run that a signal ended.

namespace platform {

class QuitSignals {
 public:
  // Once, first thing in the process. A blocking read (a script on standard input) is interrupted.
  static void Install();
  // The signal that asked to quit, or 0.
  static int Received();
  // `normal` when no signal asked to quit, else 128 + its number.
  static int ExitCode(int normal);
};

}  // namespace platform
