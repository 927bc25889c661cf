#pragma once
// MutedHost: a host that answers every class, field and method and keeps and tells nothing: what the game
// says while it plays for show (the attract mode) reaches no one.

#include "platform/host/HostApi.h"

namespace platform {

class MutedHost : public HostApi {
 public:
  int OpenClass(std::string_view) override { return 1; }
  int ReadStaticObject(int, std::string_view) override { return 1; }
  bool HasStaticMethod(int, std::string_view) override { return true; }
  void CallStaticMethod(int, std::string_view, std::optional<std::string_view>) override {}
  void Release(int) override {}
};

}  // namespace platform
