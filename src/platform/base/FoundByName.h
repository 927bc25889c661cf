#pragma once
// FoundByName: what a component last found under a name in a library, kept while the name stays the
// same, so that drawing and visibility look nothing up by name frame after frame. A library is any type
// with `const T* Find(name)`; a name that found nothing is remembered too (the library logs it once).

#include <string>

namespace platform {

template <class Found>
class FoundByName {
 public:
  template <class Library>
  const Found* Find(Library& library, const std::string& name) const {
    if (!found_ || name != name_) {
      item_ = library.Find(name);
      name_ = name;
      found_ = true;
    }
    return item_;
  }
  // The next Find looks again; the name's room is kept.
  void Forget() {
    item_ = nullptr;
    found_ = false;
  }

 private:
  mutable std::string name_;
  mutable const Found* item_ = nullptr;
  mutable bool found_ = false;
};

}  // namespace platform
