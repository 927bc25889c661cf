#include "core/CollisionMessageHandler.h"

#include "common/CollisionMessage.h"
#include "platform/physics/Contact.h"
#include "platform/reflect/Bind.h"

using CommonObjectModel::CollisionMessage;

void CollisionMessageHandler::Bind() {
  platform::BindComponent<CollisionMessageHandler>("CollisionMessageHandler")
      .Field("collisionHandlers", &CollisionMessageHandler::collisionHandlers);
}

void CollisionMessageHandler::OnContact(const platform::Contact& contact) {
  if (platform::SceneObject* other = contact.other.Get()) Report(*other);
}

void CollisionMessageHandler::OnTriggerEntered(const platform::Contact& contact) {
  if (platform::SceneObject* other = contact.other.Get()) Report(*other);
}

void CollisionMessageHandler::Report(platform::SceneObject& other) {
  platform::SceneObject& self = GetObject();
  const platform::Value text(CommonObjectModel::CollisionString(self.tag, other.tag));
  const CollisionMessage record{self.tag, other.tag, &self, &other, {}};
  const platform::Value recordValue(platform::Reflected{&platform::TypeOf<CollisionMessage>(), &record});
  for (const auto& handler : collisionHandlers) {
    platform::SceneObject* receiver = handler.Get();
    if (!receiver || !receiver->ActiveInHierarchy()) continue;
    receiver->SendNamedMessage("OnGameObjectCollision", text);
    receiver->SendNamedMessage("OnGameObjectCollision", recordValue);
  }
}
