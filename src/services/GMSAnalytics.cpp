#include "platform/base/Trace.h"
#include "platform/host/Host.h"
#include "services/GMS.h"

// Milestones are marked but, in this version, recorded nowhere.
void GMS::LogAnalyticEvent(AnalyticEvent analyticEvent) {
  platform::Trace::Write(
      [&] { return "GMS.LogAnalyticEvent " + std::to_string(static_cast<int>(analyticEvent)) + " (no effect)"; });
}

// The ";" is always there, also around empty parts.
void GMS::SendAnalyticEvent(std::string eventName, std::string eventValue) {
  SendMessageToNative("SendAnalyticEvent", eventName + ";" + eventValue);
}

void GMS::SendMessageToNative(std::string msg, std::string param) {
  platform::Host::CallStatic(msg, param.empty() ? std::nullopt : std::optional<std::string_view>(param));
}

void GMS::ReceiveMessage(std::string) {}
