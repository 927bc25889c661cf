#pragma once
// Builds detached object trees from the objects of a scene or template file:
//   {"name", "tag", "active", "position", "rotation" (Euler degrees), "scale",
//    "components": [{"type": "Name", <field>: <value>, ...}], "children": [...]}
// References are settled once the whole file is built:
//   "/Root/Child"   from a root of the file (or an object kept across scenes)
//   "./Child", "../Sibling", "."   relative to the object holding the field
//   "...#Type"      that component of the object ("#Type" alone: on the holder); a "#" that is not
//                   followed by a component type's name belongs to an object's name ("./Label#Title")
//   "template:Name" a template
// Objects nest at most 100 levels deep. Any error fails the whole file; each names the file, the object
// path and the field.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/object/SceneObject.h"

namespace platform {

class Templates;
class World;

class ObjectFileReader {
 public:
  // `world` offers the objects kept across scenes to "/" references; null for templates.
  ObjectFileReader(std::string fileName, Templates& templates, const World* world);
  ~ObjectFileReader();

  // Appends one tree per object; false when anything in the file is wrong (see Errors()).
  bool ReadObjects(const nlohmann::json& objects, std::vector<std::unique_ptr<SceneObject>>& roots);
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  class FieldReader;
  struct PendingReference;

  // `depth` counts from 1 for a root.
  std::unique_ptr<SceneObject> ReadObject(const nlohmann::json& json, const std::string& parentPath, int depth);
  void ReadComponents(SceneObject& object, const nlohmann::json& components, const std::string& path);
  void ResolveReferences(const std::vector<std::unique_ptr<SceneObject>>& roots);
  SceneObject* ResolvePath(std::string_view path, SceneObject& holder,
                           const std::vector<std::unique_ptr<SceneObject>>& roots) const;
  void Fail(const std::string& objectPath, const std::string& message);

  std::string fileName_;
  Templates& templates_;
  const World* world_;
  std::vector<PendingReference> pending_;
  std::vector<std::string> errors_;
};

}  // namespace platform
