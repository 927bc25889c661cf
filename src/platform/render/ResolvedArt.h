#pragma once
// ResolvedArt: the mesh a drawing component last found for its art's name, kept while the name stays
// the same, so that drawing and visibility find no art by name frame after frame.

#include <string>

namespace platform {

class ArtLibrary;
struct ArtMesh;

class ResolvedArt {
 public:
  // Null when the art is missing or broken (the library logs that once).
  const ArtMesh* Find(ArtLibrary& library, const std::string& name) const {
    if (!resolved_ || name != name_) Resolve(library, name);
    return mesh_;
  }

 private:
  void Resolve(ArtLibrary& library, const std::string& name) const;

  mutable std::string name_;
  mutable const ArtMesh* mesh_ = nullptr;
  mutable bool resolved_ = false;
};

}  // namespace platform
