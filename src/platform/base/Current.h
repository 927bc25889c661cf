#pragma once
// The engine's services (world, clock, scheduler, input, settings, ...) are plain objects owned by the
// Engine. While an Engine runs, each is reachable as `Service::Current()`, so that game code reads
// like the game and tests can build a fresh engine per case.

#include <typeinfo>

namespace platform {

// Ends the process with a message naming the service: a call outside an engine is a fault of the caller.
[[noreturn]] void NoCurrentService(const std::type_info& service);

template <class Service>
class CurrentService {
 public:
  static Service& Current() {
    if (!instance_) NoCurrentService(typeid(Service));
    return *instance_;
  }
  static bool HasCurrent() { return instance_ != nullptr; }

  // Makes `service` the current one for the scope's lifetime.
  class Scope {
   public:
    explicit Scope(Service& service) : previous_(instance_) { instance_ = &service; }
    ~Scope() { instance_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Service* previous_;
  };

 private:
  static inline Service* instance_ = nullptr;
};

}  // namespace platform
