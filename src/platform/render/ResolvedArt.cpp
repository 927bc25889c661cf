/*
 * Keeps the library's answer, null included, so missing art is not searched for again until the
 * name changes.
 */
#include "platform/render/ResolvedArt.h"

#include "platform/render/Art.h"

namespace platform {

void ResolvedArt::Resolve(ArtLibrary& library, const std::string& name) const {
  mesh_ = library.Find(name);
  name_ = name;
  resolved_ = true;
}

}  // namespace platform
