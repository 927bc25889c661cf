/*
 * Builds detached object trees from JSON in two passes. ReadObject recurses through the objects,
 * and ReadComponents fills their fields through a FieldReader, which queues references in pending_
 * instead of settling them. ResolveReferences then works through that queue once the trees exist.
 * Problems are collected in errors_ while reading goes on, so one run can report several, and
 * ReadObjects hands over its trees only if there are none.
 */
#include "platform/object/ObjectFileReader.h"

#include <nlohmann/json.hpp>

#include "platform/base/DataJson.h"
#include "platform/object/Component.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"

namespace platform {

// `slot` and `holder` point into the trees being built, so these must stay alive and in place
// until ResolveReferences has run. Moving the owning unique_ptrs does not disturb them.
struct ObjectFileReader::PendingReference {
  const RefType* type;
  void* slot;
  std::string text;
  SceneObject* holder;
  std::string where;  // "/Path: Type.field"
};

// Reads one component's fields, remembering where it is so that errors can say so.
class ObjectFileReader::FieldReader : public DataReader {
 public:
  FieldReader(ObjectFileReader& file, SceneObject& holder, std::string objectPath, std::string typeName)
      : file_(file), holder_(holder), objectPath_(std::move(objectPath)), path_(std::move(typeName)) {}

  void DeferReference(const TypeDesc& type, void* slot, std::string text) override {
    // The place is written out now because path_ changes as soon as the reader moves on to another
    // field.
    file_.pending_.push_back(
        {static_cast<const RefType*>(&type), slot, std::move(text), &holder_, objectPath_ + ": " + path_});
  }
  void Fail(std::string message) override { file_.Fail(objectPath_, path_ + ": " + message); }
  void EnterField(std::string_view name) override {
    // marks_ holds the length of path_ before each step, so Leave can cut back to it. From "Door"
    // (4), entering "keys" gives "Door.keys" (9), and entering index 2 gives "Door.keys[2]"; two
    // calls to Leave return to 9 and then 4. Each Enter needs its own Leave.
    marks_.push_back(path_.size());
    path_ += ".";
    path_ += name;
  }
  void EnterIndex(size_t index) override {
    marks_.push_back(path_.size());
    path_ += "[" + std::to_string(index) + "]";
  }
  void Leave() override {
    path_.resize(marks_.back());
    marks_.pop_back();
  }

 private:
  ObjectFileReader& file_;
  SceneObject& holder_;
  std::string objectPath_;
  std::string path_;
  std::vector<size_t> marks_;
};

namespace {

// Reading, copying and destroying a tree all recurse; this keeps them well inside the stack.
constexpr int kDeepestObject = 100;

// Takes exactly three numbers. On failure `out` may already be partly written, so it counts only
// when the result is true.
bool ReadVector(const nlohmann::json& json, glm::vec3& out) {
  if (!json.is_array() || json.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!json[i].is_number()) return false;
    out[static_cast<glm::length_t>(i)] = json[i].get<float>();
  }
  return true;
}

}  // namespace

ObjectFileReader::ObjectFileReader(std::string fileName, Templates& templates, const World* world)
    : fileName_(std::move(fileName)), templates_(templates), world_(world) {}

ObjectFileReader::~ObjectFileReader() = default;

void ObjectFileReader::Fail(const std::string& objectPath, const std::string& message) {
  errors_.push_back(fileName_ + ": " + objectPath + ": " + message);
}

bool ObjectFileReader::ReadObjects(const nlohmann::json& objects, std::vector<std::unique_ptr<SceneObject>>& roots) {
  if (!objects.is_array()) {
    Fail("/", "expected a list of objects");
    return false;
  }
  // Trees gather here first, so `roots` is left untouched when anything fails.
  std::vector<std::unique_ptr<SceneObject>> read;
  for (const auto& json : objects) read.push_back(ReadObject(json, "", 1));
  // Waits until the last object is read, since a reference may point to an object further down the
  // file.
  ResolveReferences(read);
  if (!errors_.empty()) return false;
  for (auto& root : read) roots.push_back(std::move(root));
  return true;
}

std::unique_ptr<SceneObject> ObjectFileReader::ReadObject(const nlohmann::json& json, const std::string& parentPath,
                                                          int depth) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    Fail(parentPath + "/?", "an object needs a \"name\" string");
    return std::make_unique<SceneObject>("?");
  }
  auto object = std::make_unique<SceneObject>(json["name"].get<std::string>());
  const std::string path = parentPath + "/" + object->name;
  Transform& transform = object->GetTransform();

  for (const auto& [key, value] : json.items()) {
    glm::vec3 vector;
    if (key == "name") continue;
    // Key and kind of value are tested together, so a known key with a bad value falls through to
    // the "wrong kind" branch near the end. A new key has to be added there as well as here.
    if (key == "tag" && value.is_string()) {
      object->tag = value.get<std::string>();
    } else if (key == "active" && value.is_boolean()) {
      object->SetActive(value.get<bool>());
    } else if (key == "position" && ReadVector(value, vector)) {
      transform.SetLocalPosition(vector);
    } else if (key == "rotation" && ReadVector(value, vector)) {
      transform.SetLocalEulerAngles(vector);
    } else if (key == "scale" && ReadVector(value, vector)) {
      transform.SetLocalScale(vector);
    } else if (key == "components" && value.is_array()) {
      ReadComponents(*object, value, path);
    } else if (key == "children" && value.is_array() && depth == kDeepestObject && !value.empty()) {
      // Roots are at depth 1, so an object at depth 100 may carry an empty list but no children.
      // Not reading them is also what ends the recursion.
      Fail(path, "objects nest deeper than " + std::to_string(kDeepestObject) + " levels");
    } else if (key == "children" && value.is_array()) {
      for (const auto& child : value) object->AdoptChild(ReadObject(child, path, depth + 1));
    } else if (key == "tag" || key == "active" || key == "position" || key == "rotation" || key == "scale" ||
               key == "components" || key == "children") {
      Fail(path, "\"" + key + "\" has the wrong kind of value: " + Excerpt(value));
    } else {
      Fail(path, "unknown key \"" + key + "\"");
    }
  }
  return object;
}

void ObjectFileReader::ReadComponents(SceneObject& object, const nlohmann::json& components, const std::string& path) {
  for (const auto& json : components) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
      Fail(path, "a component needs a \"type\" string");
      // Only this component is skipped; the ones after it are still checked.
      continue;
    }
    const std::string typeName = json["type"].get<std::string>();
    const ComponentType* type = Registry::Instance().FindComponent(typeName);
    if (!type) {
      Fail(path, "unknown component type \"" + typeName + "\"");
      continue;
    }
    Component& component = object.AddComponent(*type);
    // A fresh reader for each component starts the field path at the type name again.
    FieldReader reader(*this, object, path, typeName);
    for (const auto& [key, value] : json.items()) {
      if (key == "type") continue;
      if (!type->ReadField(type->Data(component), key, value, reader))
        reader.Fail("unknown field \"" + key + "\"");
    }
  }
}

// Settles each queued reference in turn: find the object, then the component if one is named, then
// let the field's type accept the target. A failure is recorded and the loop moves on to the next
// reference.
void ObjectFileReader::ResolveReferences(const std::vector<std::unique_ptr<SceneObject>>& roots) {
  for (const auto& reference : pending_) {
    std::string_view text = reference.text;
    SceneObject* object = nullptr;
    if (text.starts_with("template:")) {
      // "template:" is 9 characters long; everything after it is the template's name.
      object = templates_.Get(text.substr(9));
      if (!object) {
        errors_.push_back(fileName_ + ": " + reference.where + ": template \"" + std::string(text.substr(9)) +
                          "\" cannot be loaded");
        continue;
      }
      // With the text emptied, a "#" in the template's name is not taken for a component suffix.
      text = {};
    }
    // Object names may hold "#" too (translated labels): only a component type's name after the last "#"
    // makes a component reference.
    std::string_view typeName;
    // In "/Door#2#Light" the last "#" is at 7. If Light is a component type, the path becomes
    // "/Door#2"; if not, the whole text remains the path.
    if (const size_t hash = text.rfind('#'); hash != std::string_view::npos) {
      if (Registry::Instance().FindComponent(text.substr(hash + 1))) {
        typeName = text.substr(hash + 1);
        text = text.substr(0, hash);
      }
    }
    // Text is empty here for "#Type" alone, which means the holder. A template found above is
    // kept.
    if (!object) object = text.empty() ? reference.holder : ResolvePath(text, *reference.holder, roots);
    if (!object) {
      errors_.push_back(fileName_ + ": " + reference.where + ": reference \"" + reference.text + "\" resolves to nothing");
      continue;
    }
    Component* component = nullptr;
    if (!typeName.empty()) {
      const ComponentType* type = Registry::Instance().FindComponent(typeName);
      component = type ? object->GetComponent(*type) : nullptr;
      if (!component) {
        errors_.push_back(fileName_ + ": " + reference.where + ": reference \"" + reference.text + "\": " +
                          object->Path() + " has no " + std::string(typeName));
        continue;
      }
    }
    // Exactly one of the two arguments is set: the component if the text named one, otherwise the
    // object.
    Tracked* target = reference.type->Pick(component ? nullptr : object, component);
    if (!target) {
      errors_.push_back(fileName_ + ": " + reference.where + ": reference \"" + reference.text +
                        "\" does not fit a " + reference.type->Name());
      continue;
    }
    reference.type->Point(reference.slot, target);
  }
  // The slots belong to trees that may soon be destroyed, so none may be kept for a later call.
  pending_.clear();
}

SceneObject* ObjectFileReader::ResolvePath(std::string_view path, SceneObject& holder,
                                           const std::vector<std::unique_ptr<SceneObject>>& roots) const {
  SceneObject* current = nullptr;
  if (path.starts_with("/")) {
    // For "/Root/Child" the root name is "Root" and "/Child" is left for the walk below.
    path.remove_prefix(1);
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (const auto& root : roots)
      if (!current && root->name == rootName) current = root.get();
    // Kept objects are considered only when no root of the file matched, so the file's own roots
    // win.
    if (world_) {
      for (const auto& root : world_->Roots())
        if (!current && root->KeptAcrossScenes() && root->name == rootName) current = root.get();
    }
    path.remove_prefix(rootName.size());
  } else if (path == "." || path.starts_with("./") || path.starts_with("../") || path == "..") {
    current = &holder;
  } else {
    return nullptr;  // references start with "/", "./" or "../"
  }
  // Takes one step per round: "../Sibling" goes to the holder's parent, then to its child
  // "Sibling". Empty steps, as from a doubled or trailing slash, are skipped. A step that finds
  // nothing makes `current` null, which ends the walk and is reported by the caller.
  while (current && !path.empty()) {
    if (path.front() == '/') path.remove_prefix(1);
    const size_t end = path.find('/');
    const std::string_view step = path.substr(0, end);
    path.remove_prefix(step.size());
    if (step.empty() || step == ".") continue;
    current = step == ".." ? current->Parent() : current->FindChild(step);
  }
  return current;
}

}  // namespace platform
