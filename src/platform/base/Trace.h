#pragma once
// Trace: a line per scene load, named message, delayed call, routine start and stop, and log line, for
// debugging scripts (--trace). Off unless a sink is set; call sites build their text only when on.

#include <functional>
#include <string_view>
#include <utility>

namespace platform {

class Trace {
 public:
  using Sink = std::function<void(std::string_view line)>;
  static void SetSink(Sink sink) { Sink_() = std::move(sink); }
  static bool On() { return static_cast<bool>(Sink_()); }
  // `describe` returns the line; it is called only while tracing.
  template <class Describe>
  static void Write(Describe&& describe) {
    if (On()) Sink_()(describe());
  }

 private:
  static Sink& Sink_() {
    static Sink sink;
    return sink;
  }
};

}  // namespace platform
