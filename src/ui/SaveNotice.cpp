/*
 * Polls the stored settings' notice every frame and copies it into the Text its own object must
 * carry, writing only when the two differ.
 */
#include "ui/SaveNotice.h"

#include "platform/storage/StoredSettings.h"
#include "platform/gui/Text.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void SaveNotice::Bind() { platform::BindComponent<SaveNotice>("SaveNotice"); }

void SaveNotice::OnFrame() {
  const std::string& notice = platform::StoredSettings::Current().Notice();
  platform::Text& line = GetObject().RequireComponent<platform::Text>();
  if (line.text != notice) line.text = notice;
}
