#pragma once
// The events of an ad and the handlers attached to them. Every attached handler runs on each event of
// its kind, in the order attached; `details` says why a load failed and is empty otherwise.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Guarded.h"

namespace platform {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };
inline constexpr size_t kAdEventCount = static_cast<size_t>(AdEvent::LeavingApplication) + 1;

class AdEvents {
 public:
  using Handler = std::function<void(std::string_view details)>;

  void Attach(AdEvent event, Handler handler) { handlers_[Index(event)].push_back(std::move(handler)); }
  size_t HandlerCount() const {
    size_t count = 0;
    for (const auto& list : handlers_) count += list.size();
    return count;
  }

  // Each handler runs guarded. A handler may destroy the ad that reports: the handlers run from a copy,
  // and the ad is not touched after the first one starts.
  void Report(AdEvent event, std::string_view details = {}) const {
    const std::vector<Handler> handlers = handlers_[Index(event)];
    for (size_t i = 0; i < handlers.size(); ++i)
      RunGuarded(
          [&] { handlers[i](details); },
          [&] { return "ad event " + std::to_string(static_cast<int>(event)) + ", handler " + std::to_string(i); });
  }

 private:
  static size_t Index(AdEvent event) { return static_cast<size_t>(event); }
  std::array<std::vector<Handler>, kAdEventCount> handlers_;
};

}  // namespace platform
