#include "ui/Vibration.h"

#include "platform/host/Host.h"
#include "ui/PlayerOptions.h"

namespace {

constexpr const char* kPhone = "Vibrate";  // milliseconds
constexpr const char* kGamepad = "Rumble";  // strength (0 to 1) and milliseconds

struct Feeling {
  const char* phone;
  const char* gamepad;
};

// A hit is a tap, the shield's break a knock, death a long shudder.
Feeling FeelingOf(Jolt jolt) {
  switch (jolt) {
    case Jolt::Hit: return {"40", "0.35 120"};
    case Jolt::ShieldBreak: return {"90", "0.6 200"};
    case Jolt::Death: return {"250", "1 400"};
  }
  return {"40", "0.35 120"};
}

}  // namespace

void Vibration::Feel(Jolt jolt) {
  if (!PlayerOptions::Instance || !PlayerOptions::Instance->vibration) return;
  const Feeling feeling = FeelingOf(jolt);
  if (platform::Host::Offers(kPhone)) platform::Host::CallStatic(kPhone, feeling.phone);
  if (platform::Host::Offers(kGamepad)) platform::Host::CallStatic(kGamepad, feeling.gamepad);
}

bool Vibration::Available() { return platform::Host::Offers(kPhone) || platform::Host::Offers(kGamepad); }
