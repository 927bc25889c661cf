/*
 * Two independent flows meet in this panel. The log calls HandleException, which keeps counts and
 * the latest traces and refreshes the numbers at once. OnFrame gathers a rate for each drawn frame
 * into accum and frames, and hands them to ShowRate when timeleft runs out. The traces stay in
 * strings until ShowDetailsOfLastEvent copies one into the text.
 */
#include "ui/DebugTool.h"

#include <cstdio>

#include "platform/app/App.h"
#include "platform/base/BuildSettings.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"

namespace {
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr platform::Color kGreen{0, 1, 0, 1};
}  // namespace

void DebugTool::Bind() {
  using D = DebugTool;
  platform::BindComponent<D>("DebugTool")
      .Field("numExceptions", &D::numExceptions)
      .Field("numWarninigs", &D::numWarninigs)
      .Field("lastEventStringExceptions", &D::lastEventStringExceptions)
      .Field("lastEventStringWarnings", &D::lastEventStringWarnings)
      .Field("stackTraceText", &D::stackTraceText)
      .Field("textExceptions", &D::textExceptions)
      .Field("textWarnings", &D::textWarnings)
      .Field("updateInterval", &D::updateInterval)
      .Field("accum", &D::accum)
      .Field("frames", &D::frames)
      .Field("timeleft", &D::timeleft)
      .Field("fpsText", &D::fpsText)
      .Field("panel", &D::panel)
      .Field("aboutText", &D::aboutText)
      .Operation<&D::ShowDetailsOfLastEvent>("ShowDetailsOfLastEvent")
      .Operation<&D::CloseStackTrace>("CloseStackTrace");
}

void DebugTool::OnCreate() {
  instance = this;
  // The views are copied into strings, since HandleException keeps the trace after the call has
  // returned.
  listening_ = platform::Log::Listen([this](std::string_view message, std::string_view trace, platform::LogKind kind) {
    HandleException(std::string(message), std::string(trace), kind);
  });
}

void DebugTool::OnStart() {
  timeleft = updateInterval;
  // Replaces the scene's placeholder numbers, and shows what was already counted between OnCreate
  // and now.
  UpdateNumbers();
  if (aboutText) aboutText->text = std::string("Emberline ") + platform::BuildSettings::kVersion;
  panel->SetActive(platform::App::DebugMode());
}

void DebugTool::OnFrame() {
  if (platform::Input::KeyWentDown(platform::Key::F3)) panel->SetActive(!panel->ActiveSelf());
  const float delta = platform::Clock::FrameDelta();
  timeleft -= delta;
  // A long frame runs in steps, each a tick of its own, and is still one frame drawn: it counts once,
  // at its last step. A frame without time (a time scale of 0) has no rate of its own.
  if (platform::Clock::LastStepOfFrame() && delta > 0) {
    // Sums rates, not times: at a time scale of 1, frames of 0.02 and 0.04 seconds add 50 and 25,
    // and ShowRate shows their mean, 37.50.
    accum += platform::Clock::TimeScale() / platform::Clock::WholeFrameDelta();
    ++frames;
  }
  if (timeleft > 0) return;
  // The interval can run out on an early step of a long frame, before any frame was counted. The
  // old text then stays, and ShowRate never divides by zero.
  if (frames > 0) ShowRate();
  accum = 0;
  frames = 0;
  // Starts a full interval whatever the overshoot: a timeleft of -0.01 is dropped, not carried
  // over.
  timeleft = updateInterval;
}

void DebugTool::ShowRate() {
  const float rate = accum / static_cast<float>(frames);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f FPS", static_cast<double>(rate));
  fpsText->text = text;
  // The colour follows the unrounded rate: 10 is already yellow and 30 green, while 29.999 prints
  // as 30.00 and is still yellow.
  fpsText->color = rate < 10 ? kRed : rate < 30 ? kYellow : kGreen;
}

// Runs inside the log: it must not throw, so missing texts are skipped.
void DebugTool::HandleException(std::string, std::string stackTrace, platform::LogKind type) {
  // Other kinds of message change neither a count nor a stored trace.
  if (type == platform::LogKind::Warning) {
    ++numWarninigs;
    lastEventStringWarnings = std::move(stackTrace);
  } else if (type == platform::LogKind::Exception) {
    ++numExceptions;
    lastEventStringExceptions = std::move(stackTrace);
  }
  UpdateNumbers();
}

void DebugTool::UpdateNumbers() {
  if (platform::Text* warnings = textWarnings.Get()) warnings->text = std::to_string(numWarninigs);
  if (platform::Text* exceptions = textExceptions.Get()) exceptions->text = std::to_string(numExceptions);
}

void DebugTool::ShowDetailsOfLastEvent(int type) {
  if (type == 0) stackTraceText->text = lastEventStringExceptions;
  if (type == 1) stackTraceText->text = lastEventStringWarnings;
  stackTraceText->GetObject().SetActive(true);
}

void DebugTool::CloseStackTrace() { stackTraceText->GetObject().SetActive(false); }
