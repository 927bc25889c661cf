#pragma once
// MutedHost: a host that answers every class and field, takes every call and keeps and tells nothing,
// and has no devices: what the game says while it plays for show (the attract mode) reaches no one,
// and nothing buzzes.

#include "platform/host/HostApi.h"

namespace platform {

class MutedHost : public HostApi {
 public:
  int OpenClass(std::string_view) override { return 1; }
  int ReadStaticObject(int, std::string_view) override { return 1; }
  bool HasStaticMethod(int, std::string_view) override { return false; }
  void CallStaticMethod(int, std::string_view, std::optional<std::string_view>) override {}
  void Release(int) override {}
};

}  // namespace platform
