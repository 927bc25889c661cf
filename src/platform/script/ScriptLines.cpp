/*
 * Cuts script text into lines and lines into words. SplitScriptWords throws on a line it cannot
 * split; ReadScriptLine catches that and keeps the reason in the line, so one bad line does not
 * stop the others from being read. Blank and comment lines yield nothing but are still counted,
 * which keeps line numbers true to the text.
 */
#include "platform/script/ScriptLines.h"

#include "platform/script/ScriptError.h"

namespace platform {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a quoted word from just after its opening quote; returns the position after the closing one.
size_t ReadQuoted(std::string_view line, size_t at, std::string& text) {
  while (at < line.size()) {
    const char c = line[at++];
    if (c == '"') return at;
    // A backslash escapes only a quote or another backslash; before anything else it stays in the
    // word, so "a\b" keeps all three characters.
    const bool escape = c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\');
    text += escape ? line[at++] : c;
  }
  throw ScriptError("a quoted word is not closed");
}

// "#" starts a comment, except before a digit: "#1" names a finger.
bool StartsComment(std::string_view line, size_t at) {
  return line[at] == '#' && !(at + 1 < line.size() && line[at + 1] >= '0' && line[at + 1] <= '9');
}

}  // namespace

std::vector<ScriptWord> SplitScriptWords(std::string_view line) {
  std::vector<ScriptWord> words;
  size_t at = 0;
  while (true) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    // The end is tested first because StartsComment reads the character at this position. It is
    // asked only where a word would begin, so a#b remains one word.
    if (at == line.size() || StartsComment(line, at)) return words;
    ScriptWord& word = words.emplace_back();
    if (line[at] == '"') {
      word.quoted = true;
      at = ReadQuoted(line, at + 1, word.text);
    } else if (line[at] == '(') {
      const size_t close = line.find(')', at);
      if (close == std::string_view::npos) throw ScriptError("a \"(\" is not closed");
      word.text = line.substr(at, close + 1 - at);
      at = close + 1;
    } else {
      const size_t start = at;
      while (at < line.size() && !IsSpace(line[at])) ++at;
      word.text = line.substr(start, at - start);
      // A bare word already ends at a space or the line's end, so the check below is for quoted
      // and bracketed words.
      continue;
    }
    // Without this, "a"b would silently become two words.
    if (at < line.size() && !IsSpace(line[at]))
      throw ScriptError("put a space before \"" + std::string(line.substr(at)) + "\"");
  }
}

std::optional<ScriptLine> ReadScriptLine(int number, std::string_view text) {
  text = Trim(text);
  ScriptLine line{number, std::string(text), {}, {}};
  try {
    line.words = SplitScriptWords(text);
  } catch (const ScriptError& error) {
    line.error = error.what();
  }
  // Words are also empty after a failed split, so the error must be tested too or the bad line
  // would vanish like a blank one.
  if (line.words.empty() && line.error.empty()) return std::nullopt;
  return line;
}

std::vector<ScriptLine> ReadScriptLines(std::string_view script) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!script.empty()) {
    const size_t end = script.find('\n');
    if (auto line = ReadScriptLine(++number, script.substr(0, end))) lines.push_back(std::move(*line));
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
  }
  return lines;
}

}  // namespace platform
