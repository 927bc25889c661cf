#pragma once
// The shop's "watch a video" control: hidden in a build or run that shows no ads, where it could only fail.

#include "platform/object/Component.h"

class RewardVideoButton : public platform::Component {
 public:
  static void Bind();

  void OnCreate() override;
};
