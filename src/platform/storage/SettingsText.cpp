#include "platform/storage/SettingsText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/base/NumberText.h"

namespace platform {

namespace {

using json = nlohmann::json;

// Only what the setters can store is accepted, so a file that loads also saves unchanged.
std::optional<StoredValue> ValueOf(const json& member, std::string& why) {
  if (member.is_string()) return member.get<std::string>();
  if (member.is_number_float()) {
    const double number = member.get<double>();
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    why = "is out of the float range";
    return std::nullopt;
  }
  if (member.is_number_integer()) {
    const bool fits = member.is_number_unsigned() ? std::in_range<int>(member.get<std::uint64_t>())
                                                  : std::in_range<int>(member.get<std::int64_t>());
    if (fits) return member.get<int>();
    why = "is out of the int range";
    return std::nullopt;
  }
  why = std::string("holds a JSON ") + member.type_name() + ", not an int, a float or a string";
  return std::nullopt;
}

void Take(std::string key, const json& member, SettingsText& parsed) {
  std::string problem;
  if (std::optional<StoredValue> value = ValueOf(member, problem)) {
    parsed.values.insert_or_assign(std::move(key), std::move(*value));
  } else {
    parsed.badValues.push_back("key '" + key + "' " + problem);
  }
}

// The members of an object whose values JSON itself refuses, split without judging the values: only
// strings and brackets are followed, so that each value can be read (and refused) on its own.
class MemberSplitter {
 public:
  explicit MemberSplitter(std::string_view text) : text_(text) {}

  struct Member {
    std::string_view key;    // the string literal, quotes included
    std::string_view value;  // the value's text as written
  };

  // False when the text is not an object of "key": value members.
  bool Split(std::vector<Member>& members) {
    SkipSpace();
    if (!Eat('{')) return false;
    SkipSpace();
    if (Eat('}')) return AtEnd();
    for (;;) {
      Member member;
      SkipSpace();
      if (!String(member.key)) return false;
      SkipSpace();
      if (!Eat(':')) return false;
      SkipSpace();
      if (!Value(member.value)) return false;
      members.push_back(member);
      SkipSpace();
      if (Eat('}')) return AtEnd();
      if (!Eat(',')) return false;
    }
  }

 private:
  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool Eat(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool String(std::string_view& literal) {
    const size_t start = at_;
    if (!Eat('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
    if (at_ >= text_.size()) return false;
    ++at_;
    literal = text_.substr(start, at_ - start);
    return true;
  }
  // Any nesting is followed by counting (no recursion); the value is judged later.
  bool Value(std::string_view& value) {
    const size_t start = at_;
    size_t depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        std::string_view ignored;
        if (!String(ignored)) return false;
        if (depth == 0) break;
        continue;
      }
      if (depth == 0 && (c == ',' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) break;
      if (c == '[' || c == '{') ++depth;
      if (c == ']' || c == '}') {
        if (depth == 0) return false;
        if (--depth == 0) {
          ++at_;
          break;
        }
      }
      ++at_;
    }
    value = text_.substr(start, at_ - start);
    return !value.empty();
  }

  std::string_view text_;
  size_t at_ = 0;
};

// A key that cannot be read is named by its bytes, with those outside printable ASCII escaped.
std::string Printable(std::string_view literal) {
  std::string shown;
  for (const char c : literal.substr(1, literal.size() - 2)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

std::string WhyUnreadable(std::string_view value, const json::exception& error) {
  if (dynamic_cast<const json::out_of_range*>(&error)) return "is a number beyond the double range";
  if (value.front() == '"') return "is text that is not UTF-8 (or holds a bad escape)";
  return "is not a JSON value";
}

// A file JSON refuses as a whole may still be an object whose damage lies inside single values.
bool ParseMemberByMember(std::string_view text, SettingsText& parsed) {
  std::vector<MemberSplitter::Member> members;
  if (!MemberSplitter(text).Split(members)) return false;
  for (const auto& [keyText, valueText] : members) {
    std::string key;
    try {
      key = json::parse(keyText).get<std::string>();
    } catch (const json::exception&) {
      parsed.badValues.push_back("key '" + Printable(keyText) + "' is not UTF-8 (or holds a bad escape)");
      continue;
    }
    try {
      Take(std::move(key), json::parse(valueText), parsed);
    } catch (const json::exception& error) {
      parsed.badValues.push_back("key '" + key + "' " + WhyUnreadable(valueText, error));
    }
  }
  return true;
}

// The double printed as the float's shortest decimal, so 0.1f is written as 0.1 and not
// 0.10000000149011612. For a few floats that decimal lands on a tie when read back as a double and
// rounds to a neighbour; those are written exactly.
double ReadableDouble(float value) {
  double readable = 0;
  ParseFloatText(ShortestFloatText(value), readable);
  return static_cast<float>(readable) == value ? readable : static_cast<double>(value);
}

json JsonOf(const StoredValue& value) {
  if (const float* number = std::get_if<float>(&value)) return ReadableDouble(*number);
  return std::visit([](const auto& plain) { return json(plain); }, value);
}

}  // namespace

bool ParseSettingsText(std::string_view text, SettingsText& parsed, std::string& why) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    if (ParseMemberByMember(text, parsed)) return true;
    why = std::string("is not valid JSON: ") + error.what();
    return false;
  }
  if (!document.is_object()) {
    why = std::string("holds a JSON ") + document.type_name() + ", not an object";
    return false;
  }
  for (auto& [key, member] : document.items()) Take(key, member, parsed);
  return true;
}

std::string SettingsTextOf(const StoredValues& values) {
  json document = json::object();
  for (const auto& [key, value] : values) document[key] = JsonOf(value);
  return document.dump(2) + "\n";
}

std::size_t StoredBytesOf(std::string_view key, const StoredValue& value) {
  // "  KEY: VALUE,\n", with the key and the value as JSON writes them.
  constexpr std::size_t kIndentColonAndComma = 6;
  return json(key).dump().size() + JsonOf(value).dump().size() + kIndentColonAndComma;
}

}  // namespace platform
