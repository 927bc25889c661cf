#include "world/ThreatOutline.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/PlayerOptions.h"

namespace {
bool Wanted() { return PlayerOptions::Instance && PlayerOptions::Instance->threatOutlines; }
}  // namespace

void ThreatOutline::Bind() {
  platform::BindComponent<ThreatOutline>("ThreatOutline").Field("outline", &ThreatOutline::outline);
}

// A pooled copy comes back as the template made it: ring hidden.
void ThreatOutline::OnEnable() {
  shown_ = !Wanted();
  Show(Wanted());
}

void ThreatOutline::OnFrame() {
  if (Wanted() != shown_) Show(!shown_);
}

void ThreatOutline::Show(bool shown) {
  shown_ = shown;
  if (outline) outline->SetActive(shown);
}
