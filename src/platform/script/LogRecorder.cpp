/*
 * Subscribes to the log on construction and appends a copy of each message with its kind; the
 * listener holds `this`, so the recorder must stay in place.
 */
#include "platform/script/LogRecorder.h"

#include <algorithm>

namespace platform {

LogRecorder::LogRecorder()
    : subscription_(Log::Listen([this](std::string_view message, std::string_view, LogKind kind) {
        lines_.push_back({kind, std::string(message)});
      })) {}

size_t LogRecorder::CountOf(LogKind kind) const {
  return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(),
                                           [kind](const LoggedLine& line) { return line.kind == kind; }));
}

}  // namespace platform
