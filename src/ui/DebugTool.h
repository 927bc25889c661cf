#pragma once
// The on-screen diagnostic panel: the frame rate averaged over updateInterval, coloured by health, and
// the counts of warnings and exceptions logged, with the stack trace of the latest of either on demand.
// The panel shows from the start with --debug, and F3 shows or hides it; the counting always runs. Its
// about line names the build's version, for reports.

#include "platform/base/Log.h"
#include "platform/gui/Text.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class DebugTool : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<DebugTool> instance;  // the most recently created

  int numExceptions = 0;
  int numWarninigs = 0;
  std::string lastEventStringExceptions;
  std::string lastEventStringWarnings;
  platform::Ref<platform::Text> stackTraceText;
  platform::Ref<platform::Text> textExceptions;
  platform::Ref<platform::Text> textWarnings;
  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  platform::Ref<platform::Text> fpsText;
  platform::Ref<platform::SceneObject> panel;  // what --debug and F3 show
  platform::Ref<platform::Text> aboutText;      // the game's name and version

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void HandleException(std::string condition, std::string stackTrace, platform::LogKind type);
  // 0: the latest exception's trace, 1: the latest warning's; any other value keeps the text shown.
  void ShowDetailsOfLastEvent(int type);
  void CloseStackTrace();

 private:
  void UpdateNumbers();
  void ShowRate();

  platform::Log::Subscription listening_;
};
