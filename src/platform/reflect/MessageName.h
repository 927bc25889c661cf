#pragma once
// MessageName: the name of a named message, kept once per process, so that two names compare as one
// pointer. Senders that send the same message often hold one (a static) and skip the look-up of the
// text; receivers' types remember their choice of operation under it.

#include <string>
#include <string_view>

namespace platform {

class MessageName {
 public:
  // Equal texts give equal names; the first use of a text keeps a copy of it for the process.
  explicit MessageName(std::string_view text);

  const std::string& Text() const { return *text_; }
  bool operator==(const MessageName&) const = default;

 private:
  const std::string* text_;
};

}  // namespace platform
