#include "platform/app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void RememberQuitSignal(int signal) { received = signal; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = RememberQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for script lines returns, and the run ends
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return received; }

int QuitSignals::ExitCode(int normal) { return received ? 128 + received : normal; }

}  // namespace platform
