#pragma once
// A bright ring in a colour of its own around a threat (a flyer, a walker, the meteor, a boss's shot),
// shown while the player's "threat outlines" option is on, for players who tell the threats' colours
// apart poorly. The ring is a child of the threat, hidden in the data.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ThreatOutline : public platform::Component {
 public:
  static void Bind();

  platform::Ref<platform::SceneObject> outline;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show(bool shown);
  bool shown_ = false;
};
