#include "core/CollisionMessageHandler.h"

#include <algorithm>
#include <list>
#include <string>

#include "common/CollisionMessage.h"
#include "common/CollisionTags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/reflect/Bind.h"

using CommonObjectModel::CollisionMessage;

namespace {

// The string form of a pair of tags, built the first time the pair meets anywhere: most are longer than
// a string holds without the heap, and the same few pairs meet all game long, by every copy. A list, so
// that a text stays where it is while handlers read it, whatever is added.
const platform::Value& CollisionText(const std::string& selfTag, const std::string& otherTag) {
  struct Text {
    std::string selfTag;
    std::string otherTag;
    platform::Value text;
  };
  static std::list<Text> texts;
  for (const Text& known : texts)
    if (known.selfTag == selfTag && known.otherTag == otherTag) return known.text;
  texts.push_back({selfTag, otherTag, platform::Value(CommonObjectModel::CollisionString(selfTag, otherTag))});
  return texts.back().text;
}

const platform::MessageName& CollisionMessageName() {
  static const platform::MessageName name("OnGameObjectCollision");
  return name;
}

}  // namespace

void CollisionMessageHandler::Bind() {
  platform::BindComponent<CollisionMessageHandler>("CollisionMessageHandler")
      .Field("collisionHandlers", &CollisionMessageHandler::collisionHandlers)
      .Field("groundCornersOnlyFromAbove", &CollisionMessageHandler::groundCornersOnlyFromAbove);
}

void CollisionMessageHandler::OnCreate() {
  CollisionMessageName();
  for (const char* other : CollisionTags::kAllTags) CollisionText(GetObject().tag, other);
}

void CollisionMessageHandler::OnContact(const platform::Contact& contact) {
  platform::SceneObject* other = contact.other.Get();
  if (!other || (groundCornersOnlyFromAbove && IsCornerGrazeOfTheGround(contact))) return;
  Report(*other);
}

bool CollisionMessageHandler::IsCornerGrazeOfTheGround(const platform::Contact& contact) const {
  // Less than this along both axes, the boxes meet at a corner; more along one, at a face.
  constexpr float kCornerReach = 0.2f;
  // Feet this little below the top still stand on it (the physics' own skin).
  constexpr float kOnTop = 0.05f;
  const auto* piece = dynamic_cast<const platform::BoxCollider*>(contact.otherCollider.Get());
  const auto* own = GetObject().GetComponent<platform::BoxCollider>();
  if (contact.other->tag != CollisionTags::kGround || !piece || !own) return false;
  const platform::Bounds self = own->Bounds(), ground = piece->Bounds();
  const float across = std::min(self.max.x, ground.max.x) - std::max(self.min.x, ground.min.x);
  const float along = std::min(self.max.y, ground.max.y) - std::max(self.min.y, ground.min.y);
  if (across >= kCornerReach || along >= kCornerReach) return false;
  const bool fromAbove = contact.normal.y > 0 && self.min.y >= ground.max.y - kOnTop;
  return !fromAbove;
}

void CollisionMessageHandler::OnTriggerEntered(const platform::Contact& contact) {
  if (platform::SceneObject* other = contact.other.Get()) Report(*other);
}

void CollisionMessageHandler::Report(platform::SceneObject& other) {
  const platform::MessageName& message = CollisionMessageName();
  platform::SceneObject& self = GetObject();
  const platform::Value& text = CollisionText(self.tag, other.tag);
  const CollisionMessage record{self.tag, other.tag, &self, &other, {}};
  const platform::Value recordValue(platform::Reflected{&platform::TypeOf<CollisionMessage>(), &record});
  for (const auto& handler : collisionHandlers) {
    platform::SceneObject* receiver = handler.Get();
    if (!receiver || !receiver->ActiveInHierarchy()) continue;
    receiver->SendNamedMessage(message, text);
    receiver->SendNamedMessage(message, recordValue);
  }
}

