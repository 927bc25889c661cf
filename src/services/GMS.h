#pragma once
// The process-wide ad and analytics service. For now it accepts the calls of the run loop and does
// nothing with them; the ad network and the host bridge come later.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "services/AnalyticEvent.h"

class GMS : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<GMS> Instance;

  void OnCreate() override;

  void ShowInterstitial(int interstitial, std::string callBackFunction, platform::Ref<platform::SceneObject> sender);
  void LogAnalyticEvent(AnalyticEvent analyticEvent);
};
