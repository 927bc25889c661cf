#pragma once
// One contact as the game sees it, sent to collision handlers twice: as the string "senderTag#colliderTag"
// and as this record.

#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"

namespace CommonObjectModel {

struct CollisionMessage {
  std::string senderName;    // tag of the reporting object
  std::string colliderName;  // tag of the other collider's object
  platform::Ref<platform::SceneObject> senderObject;
  platform::Ref<platform::SceneObject> colliderObject;
  platform::Ref<platform::SceneObject> segmentObject;  // never filled
};

struct CollisionTagPair {
  std::string_view sender;
  std::string_view collider;
};

// "senderTag#colliderTag": the sender is the text before the first "#", the collider the text between
// the first and a possible second "#".
std::string CollisionString(std::string_view senderTag, std::string_view colliderTag);
CollisionTagPair SplitCollisionString(std::string_view message);

// Receivers declare it; delivery goes by named message, not through it.
class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnGameObjectCollision(std::string_view msg) = 0;
  virtual void OnGameObjectCollision(const CollisionMessage& cm) = 0;
};

void BindCollisionMessage();

}  // namespace CommonObjectModel
