/*
 * Runs a button's list of actions, finding each target and operation afresh at the moment of the
 * click. An action that cannot be resolved is logged by Fail, and Click goes on to the next one.
 */
#include "platform/gui/Button.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/object/OperationCall.h"
#include "platform/object/SceneObject.h"

namespace platform {

void Button::Click() {
  // A copy: an action may rewire this very button.
  const std::vector<ButtonAction> actions = onClick;
  for (size_t i = 0; i < actions.size(); ++i) Run(actions[i], i);
}

void Button::Run(const ButtonAction& action, size_t index) {
  SceneObject* target = action.target.Get();
  if (!target) return Fail(action, index, "the target is missing");
  const OperationCall call = OperationCall::Find(*target, action.operation, action.argument);
  if (!call.operation) return Fail(action, index, call.error);
  // Passed as a function, so the label with its index and path is built only if Invoke calls for
  // it.
  call.Invoke(action.argument,
              [&] { return "onClick[" + std::to_string(index) + "] of button " + GetObject().Path(); });
}

void Button::Fail(const ButtonAction& action, size_t index, std::string_view reason) const {
  Log::Error("button " + GetObject().Path() + ": onClick[" + std::to_string(index) + "] " + action.operation +
             ": " + std::string(reason));
}

}  // namespace platform
