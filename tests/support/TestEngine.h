#pragma once
// An engine over a throw-away asset folder, for tests that need the frame, the world and data files.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace test {

class LogCapture {
 public:
  LogCapture()
      : subscription_(platform::Log::Listen([this](std::string_view message, std::string_view, platform::LogKind kind) {
          lines.push_back(std::string(platform::LogKindName(kind)) + ": " + std::string(message));
        })) {}
  bool Contains(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  platform::Log::Subscription subscription_;
};

// The trace lines written while it lives (tracing is on meanwhile).
class TraceCapture {
 public:
  TraceCapture() {
    platform::Trace::SetSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~TraceCapture() { platform::Trace::SetSink({}); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  int Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  std::vector<std::string> lines;
};

class TestAssets {
 public:
  TestAssets() : root_(std::filesystem::temp_directory_path() / ("emberline-test-" + std::to_string(++counter_) + "-" +
                                                                 std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_);
    Write("project.json", R"({"firstScene": "Start", "physicsStep": 0.02})");
  }
  ~TestAssets() { std::filesystem::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

// Assets first, so that they outlive the engine. By default the assets are a throw-away folder; a
// game test passes the game's own asset folder (the settings file stays in the throw-away one).
struct TestEngine {
  TestAssets assets;
  std::unique_ptr<platform::Engine> engine;

  explicit TestEngine(const std::filesystem::path& assetRoot = {}) {
    platform::EngineOptions options;
    options.assets = assetRoot.empty() ? assets.Root() : assetRoot;
    options.settingsFile = assets.Root() / "settings.json";
    engine = std::make_unique<platform::Engine>(options);
  }
  void Frames(int count, double delta = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine->RunFrame(delta);
  }
  platform::World& World() { return engine->world; }
};

}  // namespace test
