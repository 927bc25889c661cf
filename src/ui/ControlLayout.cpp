/*
 * Flattens the controls and everything below them into a list of parts once at start, then checks
 * that list against the options in OnFrame. Each part keeps two states: the given one, which is
 * the base for all arithmetic, and the written one, which tells this component's own output from
 * somebody else's. Results are computed from the given state, so repeated writes never add up.
 */
#include "ui/ControlLayout.h"

#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/PlayerOptions.h"

void ControlLayout::Bind() {
  platform::BindComponent<ControlLayout>("ControlLayout").Field("controls", &ControlLayout::controls);
}

void ControlLayout::OnStart() {
  parts_.clear();
  for (const auto& control : controls)
    if (control) Collect(*control, true);
  // The default Wanted means unmirrored, scale 1 and full opacity, which is how the parts were
  // just recorded. Options equal to it therefore cause no write on the first frame.
  applied_ = {};
}

void ControlLayout::Collect(platform::SceneObject& object, bool control) {
  Part part;
  part.rect = object.GetComponent<platform::LayoutRect>();
  part.image = object.GetComponent<platform::Image>();
  part.text = object.GetComponent<platform::Text>();
  part.control = control;
  if (part.rect) part.given = part.written = PlaceOf(*part.rect, control);
  if (const platform::Color* color = ColorOf(part)) part.givenColor = part.writtenColor = *color;
  parts_.push_back(part);
  for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), false);
}

// An element's picture, else its words.
platform::Color* ControlLayout::ColorOf(Part& part) {
  if (part.image) return &part.image->color;
  if (part.text) return &part.text->color;
  return nullptr;
}

ControlLayout::Wanted ControlLayout::FromOptions() {
  const PlayerOptions* options = PlayerOptions::Instance.Get();
  if (!options) return {};
  return {options->leftHanded, options->ControlScale(), static_cast<float>(options->controlOpacity) / 100.0f};
}

ControlLayout::Place ControlLayout::PlaceOf(const platform::LayoutRect& rect, bool control) {
  // The position fields of a child stay zero in both given and written, so a child moved by its
  // owner does not count as an outside change.
  if (!control) return {.size = rect.size};
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.size};
}

// A control keeps its distance from its corner in proportion to its size, so that a label above the
// stick stays above it at every size; mirrored, it takes the same place from the other side.
ControlLayout::Place ControlLayout::Placed(const Place& given, bool control, const Wanted& wanted) {
  Place placed = given;
  placed.size = given.size * wanted.scale;
  if (!control) return placed;
  placed.anchoredPosition = given.anchoredPosition * wanted.scale;
  if (wanted.mirrored) {
    // The anchors swap roles as they mirror, which keeps min at or below max: 0 to 0.25 becomes
    // 0.75 to 1. A position of 100 at scale 1.5 becomes 150, then -150.
    placed.anchorMin.x = 1 - given.anchorMax.x;
    placed.anchorMax.x = 1 - given.anchorMin.x;
    placed.pivot.x = 1 - given.pivot.x;
    placed.anchoredPosition.x = -placed.anchoredPosition.x;
  }
  return placed;
}

bool ControlLayout::TakeOutsideChanges(Part& part) {
  bool changed = false;
  if (part.rect) {
    const Place now = PlaceOf(*part.rect, part.control);
    if (!(now == part.written)) {
      part.given = now;
      changed = true;
    }
  }
  const platform::Color* color = ColorOf(part);
  if (color && !(*color == part.writtenColor)) {
    part.givenColor = *color;
    changed = true;
  }
  return changed;
}

void ControlLayout::Write(Part& part) {
  if (part.rect) {
    const Place placed = Placed(part.given, part.control, applied_);
    platform::LayoutRect& rect = *part.rect;
    rect.size = placed.size;
    if (part.control) {
      rect.anchorMin = placed.anchorMin;
      rect.anchorMax = placed.anchorMax;
      rect.pivot = placed.pivot;
      rect.anchoredPosition = placed.anchoredPosition;
    }
    part.written = placed;
  }
  if (platform::Color* color = ColorOf(part)) {
    *color = part.givenColor;
    // The factor is applied to the given alpha just restored: 0.8 at half opacity gives 0.4
    // however often this runs.
    color->a *= applied_.opacity;
    part.writtenColor = *color;
  }
}

void ControlLayout::OnFrame() {
  const Wanted wanted = FromOptions();
  const bool optionsChanged = !(wanted == applied_);
  // Set before the loop because Write reads the scale, side and opacity from applied_.
  applied_ = wanted;
  // TakeOutsideChanges must stay on the left of the ||. The other way round, a change of options
  // would skip it, and Write would overwrite a place or colour that another had set in the same
  // frame.
  for (Part& part : parts_)
    if (TakeOutsideChanges(part) || optionsChanged) Write(part);
}
