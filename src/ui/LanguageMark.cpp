/*
 * Polls the language manager every frame and sets the mark's active state only when it differs, so
 * changing the language needs no call to this component.
 */
#include "ui/LanguageMark.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/LanguageManager.h"

void LanguageMark::Bind() {
  platform::BindComponent<LanguageMark>("LanguageMark")
      .Field("languages", &LanguageMark::languages)
      .Field("culture", &LanguageMark::culture)
      .Field("mark", &LanguageMark::mark);
}

void LanguageMark::OnFrame() {
  const bool inUse = languages->language == culture;
  if (mark->ActiveSelf() != inUse) mark->SetActive(inUse);
}
