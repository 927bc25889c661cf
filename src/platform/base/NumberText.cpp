/*
 * Converts floating-point numbers to text and back, accepting only text that is a number as a
 * whole and writing the shortest text that reads back the same. The portable half builds this from
 * strtod, strtof and snprintf and is always compiled. The other half uses std::from_chars and
 * std::to_chars where the library has them for floats; elsewhere the public functions forward to
 * the portable ones.
 */
#include "platform/base/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace portable {

namespace {

// strtod reads more than a number's plain text (leading spaces, a '+', hex): refuse those first.
bool PlainNumberText(std::string_view text) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n')
    return false;
  return text.find_first_of("xX") == std::string_view::npos;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number, Number (*parse)(const char*, char**)) {
  if (!PlainNumberText(text)) return false;
  // The C functions need a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* stop = nullptr;
  // The parser sets errno on a range error but does not clear it on success, so an old ERANGE
  // would refuse a good number.
  errno = 0;
  const Number parsed = parse(copy.c_str(), &stop);
  // Stopping before the end means trailing characters, as in "1.5m". On failure `number` keeps its
  // value.
  if (errno == ERANGE || stop != copy.c_str() + copy.size()) return false;
  number = parsed;
  return true;
}

// "1.5e+02" as the plain decimal "150".
std::string FixedForm(const std::string& scientific) {
  const size_t e = scientific.find('e');
  const bool negative = scientific.front() == '-';
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') digits += c;
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string fixed;
  // "1.5e-03" has digits "15" and exponent -3, so two zeros follow the point: "0.0015".
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    fixed = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    // The point falls inside the digits: "1.25e+01" has digits "125" and splits after two, giving
    // "12.5".
    const size_t point = static_cast<size_t>(exponent) + 1;
    fixed = digits.substr(0, point) + "." + digits.substr(point);
  }
  return negative ? "-" + fixed : fixed;
}

// The fewest significant digits that read back as `value`, in the shorter of the two forms.
template <class Number>
std::string Shortest(Number value, int mostDigits, Number (*parse)(const char*, char**)) {
  char buffer[40];
  // The precision counts digits after the point, so one significant digit is tried first: 0.1f
  // stops there with "1e-01". NaN equals nothing, so it runs through all the tries and keeps the
  // last text.
  for (int precision = 0; precision < mostDigits; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
    if (parse(buffer, nullptr) == value) break;
  }
  const std::string scientific = buffer;
  if (scientific.find('e') == std::string::npos) return scientific;  // inf, nan
  const std::string fixed = FixedForm(scientific);
  // A tie goes to the fixed form: 10000 and 1e+04 are both five characters and give "10000", while
  // 100000 gives "1e+05".
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

bool ParseFloatText(std::string_view text, float& number) { return ParseWhole(text, number, std::strtof); }
bool ParseFloatText(std::string_view text, double& number) { return ParseWhole(text, number, std::strtod); }

// Nine significant digits are enough to tell any two floats apart, and 17 any two doubles, so the
// search ends on a match for every finite value.
std::string ShortestFloatText(float value) { return Shortest(value, 9, std::strtof); }
std::string ShortestDoubleText(double value) { return Shortest(value, 17, std::strtod); }

}  // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

template <class Number>
std::string Shortest(Number value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the text ends at result.ptr.
  return std::string(buffer, result.ptr);
}

}  // namespace

bool ParseFloatText(std::string_view text, float& number) { return ParseWhole(text, number); }
bool ParseFloatText(std::string_view text, double& number) { return ParseWhole(text, number); }

std::string ShortestFloatText(float value) { return Shortest(value); }
std::string ShortestDoubleText(double value) { return Shortest(value); }

#else

bool ParseFloatText(std::string_view text, float& number) { return portable::ParseFloatText(text, number); }
bool ParseFloatText(std::string_view text, double& number) { return portable::ParseFloatText(text, number); }
std::string ShortestFloatText(float value) { return portable::ShortestFloatText(value); }
std::string ShortestDoubleText(double value) { return portable::ShortestDoubleText(value); }

#endif

}  // namespace platform
