#include "platform/object/Copy.h"

#include <unordered_map>

#include "platform/object/Component.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

class TreeRemap : public RefRemap {
 public:
  void Add(const Tracked& original, Tracked& copy) { copies_.emplace(&original, &copy); }
  Tracked* Map(Tracked* original) const override {
    auto found = copies_.find(original);
    return found == copies_.end() ? original : found->second;
  }

 private:
  std::unordered_map<const Tracked*, Tracked*> copies_;
};

struct ComponentPair {
  const Component* original;
  Component* copy;
};

std::unique_ptr<SceneObject> CloneObjects(const SceneObject& original, TreeRemap& remap, std::vector<ComponentPair>& pairs) {
  auto copy = std::make_unique<SceneObject>(original.name);
  copy->tag = original.tag;
  copy->SetActive(original.ActiveSelf());
  const Transform& from = original.GetTransform();
  Transform& to = copy->GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  remap.Add(original, *copy);
  for (const auto& component : original.Components()) {
    Component& added = copy->AddComponent(component->Type());
    remap.Add(*component, added);
    pairs.push_back({component.get(), &added});
  }
  for (size_t i = 0; i < original.ChildCount(); ++i) copy->AdoptChild(CloneObjects(original.Child(i), remap, pairs));
  return copy;
}

}  // namespace

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
  TreeRemap remap;
  std::vector<ComponentPair> pairs;
  auto copy = CloneObjects(original, remap, pairs);
  // Fields are copied once every object of the copy exists, so that inner references can find theirs.
  for (const auto& [from, to] : pairs) {
    const ComponentType& type = from->Type();
    type.Copy(type.Data(*to), type.Data(const_cast<Component&>(*from)), remap);
  }
  return copy;
}

namespace {

// A copy is named after its original and enters the world as one tree.
SceneObject& EnterAsCopy(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
  tree->name += "(Clone)";
  SceneObject& copy = *tree;
  std::vector<std::unique_ptr<SceneObject>> roots;
  roots.push_back(std::move(tree));
  World::Current().Enter(std::move(roots), parent);
  return copy;
}

}  // namespace

SceneObject& CopyInto(const SceneObject& original, SceneObject& parent) {
  return EnterAsCopy(CopyTree(original), &parent);
}

SceneObject& Copy(const SceneObject& original, glm::vec3 position, glm::quat rotation, SceneObject* parent) {
  auto tree = CopyTree(original);
  Transform& transform = tree->GetTransform();
  if (parent) {
    const Transform& parentTransform = parent->GetTransform();
    transform.SetLocalPosition(parentTransform.InverseTransformPoint(position));
    transform.SetLocalRotation(glm::inverse(parentTransform.Rotation()) * rotation);
  } else {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
  }
  return EnterAsCopy(std::move(tree), parent);
}

}  // namespace platform
