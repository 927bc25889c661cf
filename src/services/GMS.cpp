#include "services/GMS.h"

#include "common/ProcessWideInstance.h"
#include "platform/reflect/Bind.h"

void GMS::Bind() {
  platform::BindComponent<GMS>("GMS")
      .Operation("ShowInterstitial", &GMS::ShowInterstitial)
      .Operation("LogAnalyticEvent", &GMS::LogAnalyticEvent);
}

void GMS::OnCreate() { ClaimProcessWideInstance(Instance, *this); }

void GMS::ShowInterstitial(int, std::string, platform::Ref<platform::SceneObject>) {}

void GMS::LogAnalyticEvent(AnalyticEvent) {}
