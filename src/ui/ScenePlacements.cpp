/*
 * Records each rect's position and size by index and writes them back, so Restore needs the same
 * list that Keep was given.
 */
#include "ui/ScenePlacements.h"

void ScenePlacements::Keep(const Rects& rects) {
  kept_.clear();
  for (const auto& rect : rects) kept_.push_back({rect->anchoredPosition, rect->size});
}

void ScenePlacements::Restore(const Rects& rects) const {
  for (std::size_t i = 0; i < rects.size(); ++i) {
    rects[i]->anchoredPosition = kept_[i].position;
    rects[i]->size = kept_[i].size;
  }
}
