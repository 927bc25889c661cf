#pragma once
// The game's log: one process-wide channel with listeners. Nothing is printed unless a listener
// (the app's console sink, a scenario run, a test) subscribes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogKind { Error, Assert, Warning, Info, Exception };

std::string_view LogKindName(LogKind kind);
bool ParseLogKind(std::string_view name, LogKind& kind);

class Log {
 public:
  using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogKind kind)>;

  // Removes its listener when it goes out of scope.
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(int id) : id_(id) {}
    Subscription(Subscription&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

   private:
    int id_ = 0;
  };

  [[nodiscard]] static Subscription Listen(Listener listener);

  static void Write(LogKind kind, std::string_view message, std::string_view stackTrace = {});
  static void Error(std::string_view message) { Write(LogKind::Error, message); }
  static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
  static void Info(std::string_view message) { Write(LogKind::Info, message); }
  static void Assert(std::string_view message) { Write(LogKind::Assert, message); }
  static void Exception(std::string_view message, std::string_view stackTrace = {}) {
    Write(LogKind::Exception, message, stackTrace);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  static std::vector<Entry>& Listeners();
  static void Remove(int id);
};

}  // namespace platform
