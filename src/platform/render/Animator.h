#pragma once
// Animator: plays named states on its object. For now it keeps the state and bool parameters;
// clips, transitions and their motion come with the drawing layer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

class Animator : public Component {
 public:
  std::string state;  // the state now playing; the data gives the initial one

  // Restarts `stateName` from its beginning.
  void Play(std::string_view stateName);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  int PlayCount() const { return playCount_; }

 private:
  struct Parameter {
    std::string name;
    bool value;
  };
  std::vector<Parameter> parameters_;
  int playCount_ = 0;
};

void BindAnimatorTypes();

}  // namespace platform
