#pragma once
// Image: vector art (or a plain rectangle) filling the element's rectangle, tinted by `color`.

#include <string>

#include "platform/object/Component.h"
#include "platform/reflect/Color.h"
#include "platform/base/FoundByName.h"

namespace platform {

struct ArtMesh;

class Image : public Component {
 public:
  Color color;
  // How much of the rectangle is drawn, from the left: a bar that empties to the left.
  float fillAmount = 1.0f;
  // The name of the art; empty for a plain rectangle.
  std::string art;

  // Null (logged once) when the art is missing or broken. The library is drawing's, which lies above the
  // interface: any type that finds art meshes by name.
  template <class ArtLibrary>
  const ArtMesh* Mesh(ArtLibrary& library) const {
    return mesh_.Find(library, art);
  }

 private:
  FoundByName<ArtMesh> mesh_;
};

}  // namespace platform
