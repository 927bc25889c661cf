/*
 * Passes each written message to the listeners in the order they subscribed, during the call to
 * Write. Listen stores the listener under a new id, and the Subscription it returns erases that
 * entry when destroyed or assigned over. One table of names serves both directions between a
 * LogKind and its text.
 */
#include "platform/base/Log.h"

#include <array>
#include <utility>

namespace platform {

namespace {
constexpr std::array<std::pair<LogKind, std::string_view>, 5> kKindNames{{
    {LogKind::Error, "error"},
    {LogKind::Assert, "assert"},
    {LogKind::Warning, "warning"},
    {LogKind::Info, "info"},
    {LogKind::Exception, "exception"},
}};
}  // namespace

std::string_view LogKindName(LogKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "?";
}

bool ParseLogKind(std::string_view name, LogKind& kind) {
  for (const auto& [k, n] : kKindNames) {
    if (n == name) {
      kind = k;
      return true;
    }
  }
  return false;
}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // The listener held so far goes first; otherwise its id would be lost and it could not be
    // removed.
    if (id_ != 0) Remove(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Log::Subscription::~Subscription() {
  if (id_ != 0) Remove(id_);
}

std::vector<Log::Entry>& Log::Listeners() {
  // Built on first use, so static initialisers elsewhere can already subscribe.
  static std::vector<Entry> listeners;
  return listeners;
}

Log::Subscription Log::Listen(Listener listener) {
  // Ids start at 1, because 0 marks a Subscription that holds nothing.
  static int nextId = 0;
  Listeners().push_back({++nextId, std::move(listener)});
  return Subscription(nextId);
}

void Log::Remove(int id) {
  auto& listeners = Listeners();
  std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
}

void Log::Write(LogKind kind, std::string_view message, std::string_view stackTrace) {
  // Index loop: a listener may subscribe another while we broadcast.
  auto& listeners = Listeners();
  for (size_t i = 0; i < listeners.size(); ++i) listeners[i].listener(message, stackTrace, kind);
}

}  // namespace platform
