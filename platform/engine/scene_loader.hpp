#pragma once
// Builds object trees from the JSON of scene files and templates.
//
// An object: {"name": "...", "active": true, "position": [x,y,z], "rotation": [x,y,z] (degrees),
//             "components": [{"type": "Shape", <field>: <value>, ...}], "children": [...]}.
// An object with "template": "Prefab/x" is that template's tree under the object's own name,
// position, rotation and active flag, its own components and children added after the template's.
// A scene file: {"objects": [...]}; a top-level object may say "parent": "/a/b" to hang under an
// object of an earlier file. A manifest: {"include": ["Scenes/a.json", ...]}. A template:
// {"object": {...}}. Field references are paths: "/a/b" from the scene's roots, "a/b" from the
// component's own object, "." for that object.

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"

namespace platform::engine {

class Engine;
class SceneObject;

struct ParsedTemplate {
  std::string file;
  Json root;  // the "object" of the template
};

// Parses JSON text; a syntax error, or nesting, a string or a count of values beyond the
// limits of platform/json/limits.hpp, is reported with the file, line and column.
bool parse_json_file(std::string_view file, std::string_view text, Json& out, std::string& error);

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::vector<std::string>& errors)
      : engine_(engine), errors_(errors) {}

  // Creates the unplaced tree of one object description; nullptr when it is not an object.
  SceneObject* build(const Json& description, SceneObject* parent, const std::string& file,
                     const std::string& where);
  // Sets every recorded field, now that every object of the load exists.
  void assign_fields();

 private:
  struct PendingField {
    Component* component;
    const FieldBinding* field;
    const Json* value;
    std::string where;
  };
  SceneObject* build_instance(const Json& description, SceneObject* parent,
                              const std::string& file, const std::string& where);
  void build_component(SceneObject& object, const Json& description, const std::string& where);
  void error(const std::string& where, const std::string& message) {
    errors_.push_back(where + ": " + message);
  }

  Engine& engine_;
  std::vector<std::string>& errors_;
  std::vector<PendingField> pending_;
  std::deque<Json> instances_;  // the merged descriptions of template instances
  int template_nesting_ = 0;
};

}  // namespace platform::engine
