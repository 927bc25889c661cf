/*
 * Turns names found in data into paths under one asset root and reads the files behind them. A
 * name passes two checks in turn: its spelling, judged on the text alone, and then its symlinks,
 * judged on the disk. A refused name is logged here and comes back as nothing, while a file that
 * cannot be read is reported through the caller's problem text. LoadText builds a longer name and
 * goes through ReadFile, which goes through PathOf.
 */
#include "platform/base/Resources.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <utility>

#include "platform/base/FileRead.h"
#include "platform/base/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
// count as below 0x20.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// Shows control characters as \xNN so a refused name prints readably.
std::string Printable(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    if (!IsControl(c)) {
      shown += c;
      continue;
    }
    // Four characters such as \x1F and the terminating zero fill the array exactly.
    std::array<char, 5> escaped;
    std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned char>(c));
    shown += escaped.data();
  }
  return shown;
}

void Refuse(std::string_view name, std::string_view why) {
  Log::Error("Resource name '" + Printable(name) + "' refused: " + std::string(why));
}

// The views returned point at string literals, so they outlive the call.
std::optional<std::string_view> ProblemWithSpelling(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (std::any_of(name.begin(), name.end(), IsControl)) return "it contains a control character";
  if (name.find('\\') != std::string_view::npos) return "it contains a backslash";
  if (name.front() == '/') return "it is absolute";
  // The <= lets a trailing slash be seen: for "a/" the second round starts at 2, the size, and
  // finds an empty component.
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view component = name.substr(start, end - start);
    if (component.empty()) return "it has an empty component";
    if (component == ".") return "it has a '.' component";
    if (component == "..") return "it has a '..' component";
    start = end + 1;
  }
  return std::nullopt;
}

// Compares whole components, not characters, so /data/assets2 is not within /data/assets: the
// relative path is ../assets2.
bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Follows every symlink on the way; a well-spelled name can only leave the root through one.
std::optional<std::string_view> ProblemWithLinks(const fs::path& root, std::string_view name) {
  std::error_code error;
  const fs::path realRoot = fs::weakly_canonical(root, error);
  if (error) return "the asset root cannot be resolved";
  fs::path path = root;
  for (const fs::path& component : fs::path(name)) {
    path /= component;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) break;  // nothing further down exists, so no further link
    if (!fs::is_symlink(status)) continue;
    // Resolves the whole path so far, chained links included; a link whose target stays inside the
    // root is accepted and the walk goes on.
    const fs::path target = fs::canonical(path, error);
    if (error) return "it goes through a broken symlink";
    if (!IsWithin(target, realRoot)) return "it leaves the asset root through a symlink";
  }
  return std::nullopt;
}

}  // namespace

Resources::Resources(fs::path assetRoot) : root_(std::move(assetRoot)) {}

const fs::path& Resources::Root() const { return root_; }

std::optional<fs::path> Resources::PathOf(std::string_view name) const {
  std::optional<std::string_view> problem = ProblemWithSpelling(name);
  if (!problem) problem = ProblemWithLinks(root_, name);
  if (problem) {
    Refuse(name, *problem);
    return std::nullopt;
  }
  return root_ / fs::path(name);
}

std::optional<std::string> Resources::ReadFile(std::string_view name, std::size_t largest,
                                               std::string& problem) const {
  problem.clear();
  const std::optional<fs::path> path = PathOf(name);
  // The problem text stays empty here, since PathOf has already logged the refusal.
  if (!path) return std::nullopt;
  FileRead read = ReadRegularFile(*path, largest);
  if (read.state == FileRead::State::Read) return std::move(read.bytes);
  if (read.state != FileRead::State::Missing) problem = std::move(read.problem);
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::size_t largest,
                                               std::string& problem) const {
  problem.clear();
  // Checked on its own: "" or "a/" would otherwise pass as "resources/.txt" or "resources/a/.txt".
  if (const auto spelling = ProblemWithSpelling(name)) {
    Refuse(name, *spelling);
    return std::nullopt;
  }
  return ReadFile("resources/" + std::string(name) + ".txt", largest, problem);
}

}  // namespace platform
