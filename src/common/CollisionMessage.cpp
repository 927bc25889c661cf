/*
 * Joins two tags into the text form of a contact, splits it again, and registers the record form's
 * fields for reflection.
 */
#include "common/CollisionMessage.h"

#include "platform/reflect/Bind.h"

namespace CommonObjectModel {

std::string CollisionString(std::string_view senderTag, std::string_view colliderTag) {
  std::string message(senderTag);
  message += '#';
  message += colliderTag;
  return message;
}

// Both parts are views into `message`, so its text must outlive them. "Player#Enemy#x" gives
// "Player" and "Enemy"; without a "#" the whole text is the sender and the collider is empty.
CollisionTagPair SplitCollisionString(std::string_view message) {
  const size_t first = message.find('#');
  if (first == std::string_view::npos) return {message, {}};
  std::string_view rest = message.substr(first + 1);
  return {message.substr(0, first), rest.substr(0, rest.find('#'))};
}

void BindCollisionMessage() {
  platform::BindRecord<CollisionMessage>("CollisionMessage")
      .Field("senderName", &CollisionMessage::senderName)
      .Field("colliderName", &CollisionMessage::colliderName)
      .Field("senderObject", &CollisionMessage::senderObject)
      .Field("colliderObject", &CollisionMessage::colliderObject)
      .Field("segmentObject", &CollisionMessage::segmentObject);
}

}  // namespace CommonObjectModel
