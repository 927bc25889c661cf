#pragma once
// Every call into game code (hooks, messages, delayed calls, routine steps, button actions) runs
// guarded: an exception ends that call only. It is logged with its kind and the game goes on.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

void LogCallbackException(const std::exception& error, std::string_view where);
void LogUnknownCallbackException(std::string_view where);

// `where` names the call ("GameController.OnFrame on /GameController"); it is built only on failure.
template <class Callback, class Where>
void RunGuarded(Callback&& callback, Where&& where) {
  try {
    std::forward<Callback>(callback)();
  } catch (const std::exception& error) {
    LogCallbackException(error, where());
  } catch (...) {
    LogUnknownCallbackException(where());
  }
}

}  // namespace platform
