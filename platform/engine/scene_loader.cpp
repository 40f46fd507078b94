/*
 * Turns JSON scene and template text into live objects in two passes. SceneBuilder::build walks a
 * description, making unplaced objects and their components while queueing the field values;
 * assign_fields then writes the queue, once the objects that fields may name by path have been
 * made. After that the finished trees are placed or, if refused or only being checked, destroyed.
 * Mistakes in a description are collected as messages carrying file and position, and the rest of
 * the description is still built. Templates come from a cache of parsed files and are merged with
 * the instance's own members before building.
 */
#include "platform/engine/scene_loader.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/json/limits.hpp"

namespace platform::engine {

// On failure `out` keeps its old value and `error` names the file. The limits are checked first,
// so text beyond them never reaches the parser.
bool parse_json_file(std::string_view file, std::string_view text, Json& out, std::string& error) {
  if (auto beyond = json::check_limits(text, {})) {
    error = std::string(file) + ": " + *beyond;
    return false;
  }
  try {
    out = Json::parse(text);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    std::size_t byte = std::min<std::size_t>(e.byte, text.size());
    std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + byte, '\n'));
    // The search starts at the failing byte itself (index byte - 1); the test for 0 keeps the
    // subtraction from wrapping around. With no newline found, the byte count is already the
    // column.
    std::size_t line_start = text.rfind('\n', byte ? byte - 1 : 0);
    std::size_t column = line_start == std::string_view::npos ? byte : byte - line_start - 1;
    std::string what = e.what();
    if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
    error = std::string(file) + ": line " + std::to_string(line) + " column " +
            std::to_string(column) + ": " + what;
    return false;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number too large for a double; the parser keeps no position, its text names it.
    error = std::string(file) + ": " + e.what();
    return false;
  }
}

namespace detail {

// Keeps quoted values short in messages: a dump of 41 bytes or more becomes its first 37 plus
// "...", 40 in total.
std::string describe(const Json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Null is a valid value that clears the reference. A wrong type or a path that leads nowhere
// reports an error and leaves `out` as it was.
bool assign_object(ObjectRef& out, const Json& value, FieldContext& ctx) {
  if (value.is_null()) {
    out = {};
    return true;
  }
  if (!value.is_string()) {
    ctx.error("expected an object path, got " + describe(value));
    return false;
  }
  SceneObject* object = ctx.resolve_path(value.get<std::string>());
  if (!object) {
    ctx.error("no object at \"" + value.get<std::string>() + "\"");
    return false;
  }
  out = ObjectRef(object);
  return true;
}

// `out` must have room for n floats. Length and element types are all checked before the first
// write, so a refused value leaves `out` unchanged.
bool read_vec(const Json& value, float* out, int n, FieldContext& ctx) {
  if (!value.is_array() || static_cast<int>(value.size()) != n ||
      !std::all_of(value.begin(), value.end(), [](const auto& x) { return x.is_number(); })) {
    ctx.error("expected " + std::to_string(n) + " numbers, got " + describe(value));
    return false;
  }
  for (int i = 0; i < n; ++i) out[i] = value[static_cast<std::size_t>(i)].get<float>();
  return true;
}

bool read_colour(const Json& value, glm::vec4& out, FieldContext& ctx) {
  if (value.is_string()) {
    std::string s = value.get<std::string>();
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    // The length is settled before the digits are read: 7 characters without alpha, 9 with it.
    // That is what lets the byte reads below index s without checks of their own.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = hex(s[i]) >= 0;
    if (!ok) {
      ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + describe(value));
      return false;
    }
    // Reads the two digits at `at` as one channel from 0 to 1. "#ff8000" gives 255/255 = 1,
    // 128/255 = about 0.502 and 0, and alpha is 1 as there is no fourth pair.
    auto byte = [&](std::size_t at) {
      return static_cast<float>(hex(s[at]) * 16 + hex(s[at + 1])) / 255.0f;
    };
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1 and stays so when the list has three numbers. The numbers are taken as
    // written, neither scaled by 255 nor clamped.
    float c[4] = {0, 0, 0, 1};
    if (!read_vec(value, c, static_cast<int>(value.size()), ctx)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  ctx.error("expected a colour \"#rrggbb\" or [r, g, b, a], got " + describe(value));
  return false;
}

}  // namespace detail

namespace {

constexpr std::size_t kMaxSceneParts = 256;

// Gives a field's assign function its path lookup and error sink for one component. It holds
// `where` by reference, so it must not outlive the pending entry it was made for.
class LoaderFieldContext : public FieldContext {
 public:
  LoaderFieldContext(Scene& scene, SceneObject& self, std::vector<std::string>& errors,
                     const std::string& where)
      : scene_(scene), self_(self), errors_(errors), where_(where) {}
  SceneObject* resolve_path(std::string_view path) override {
    // A leading slash searches from the scene's roots; any other path is looked up below the
    // object that owns the component.
    if (!path.empty() && path.front() == '/') return scene_.find_path(path);
    return self_.descendant(path);
  }
  void error(std::string message) override { errors_.push_back(where_ + ": " + message); }

 private:
  Scene& scene_;
  SceneObject& self_;
  std::vector<std::string>& errors_;
  const std::string& where_;
};

// Members that build accepts without an error. "parent" is among them although build does not read
// it: load_scene has resolved it by then and passes the object in.
const char* const kObjectKeys[] = {"name",     "active",     "position", "rotation",
                                   "template", "components", "children", "parent"};

// A template may be made of templates, but not without end (one that names itself).
constexpr int kMaxTemplateNesting = 8;

}  // namespace

// Returns null when the description is not an object or its template cannot be used. Other
// mistakes are reported but still yield an object, so one load can show many errors; a missing
// name leaves the name empty.
SceneObject* SceneBuilder::build(const Json& d, SceneObject* parent, const std::string& file,
                                 const std::string& where) {
  std::string at = file + ": " + where;
  if (!d.is_object()) {
    error(at, "expected an object description");
    return nullptr;
  }
  // Must come before anything is made: build_instance merges the description with its template and
  // calls build again on the result, which makes the object.
  if (d.contains("template")) return build_instance(d, parent, file, where);
  for (auto& [key, value] : d.items())
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
      error(at + "." + key, "unknown object member");
  std::string name;
  if (d.contains("name") && d["name"].is_string())
    name = d["name"].get<std::string>();
  else
    error(at + ".name", "every object needs a name");
  bool active = true;
  if (d.contains("active")) {
    if (d["active"].is_boolean())
      active = d["active"].get<bool>();
    else
      error(at + ".active", "expected true or false");
  }
  SceneObject* object = engine_.scene().create_unplaced(name, parent, active);
  // False means absent or malformed, and in both cases `out` is untouched. The shared v below is
  // therefore read only after a successful read has filled it.
  auto read3 = [&](const char* key, glm::vec3& out) {
    if (!d.contains(key)) return false;
    const auto& v = d[key];
    if (!v.is_array() || v.size() != 3 ||
        !std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); })) {
      error(at + "." + key, "expected [x, y, z]");
      return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  };
  glm::vec3 v;
  if (read3("position", v)) object->set_local_position(v);
  if (read3("rotation", v)) object->set_local_rotation(euler_degrees(v));
  if (d.contains("components")) {
    const auto& components = d["components"];
    if (!components.is_array()) error(at + ".components", "expected a list");
    // The is_array test in the condition matters because a JSON object also has a size; without it
    // a wrongly typed member would be indexed like a list.
    for (std::size_t i = 0; components.is_array() && i < components.size(); ++i)
      build_component(*object, components[i], at + ".components[" + std::to_string(i) + "]");
  }
  if (d.contains("children")) {
    const auto& children = d["children"];
    if (!children.is_array()) error(at + ".children", "expected a list");
    // A child that fails to build is reported and skipped, and its siblings are still made.
    // `where` grows with each level, as in objects[2].children[0].
    for (std::size_t i = 0; children.is_array() && i < children.size(); ++i)
      build(children[i], object, file, where + ".children[" + std::to_string(i) + "]");
  }
  return object;
}

SceneObject* SceneBuilder::build_instance(const Json& d, SceneObject* parent,
                                          const std::string& file, const std::string& where) {
  const std::string at = file + ": " + where + ".template";
  if (!d["template"].is_string()) {
    error(at, "expected the path of a template");
    return nullptr;
  }
  // The count is of instances open at this moment, through children as well, so instances side by
  // side do not add up. Starting from 0, a template that contains itself is entered at counts 0 to
  // 7 and refused at 8.
  if (template_nesting_ == kMaxTemplateNesting) {
    error(at, "templates made of templates more than " + std::to_string(kMaxTemplateNesting) +
                  " deep");
    return nullptr;
  }
  std::string problem;
  auto parsed = engine_.parsed_template(d["template"].get<std::string>(), &problem);
  if (!parsed) {
    error(at, problem);
    return nullptr;
  }
  // The template's tree under the instance's own name, place and flag, with the instance's
  // components and children after the template's. Fields point into the description until
  // they are assigned, so it is kept for the builder's life.
  Json& merged = instances_.emplace_back(parsed->root);
  // The instance's value replaces the template's outright; a position is not added to the
  // template's position.
  for (const char* key : {"name", "active", "position", "rotation"})
    if (d.contains(key)) merged[key] = d[key];
  // Template components [A, B] with instance components [C] become [A, B, C], and an error in C is
  // reported as components[2]. If either side is not a list, the instance's value replaces the
  // template's, and build reports it if it is not a list.
  for (const char* key : {"components", "children"}) {
    if (!d.contains(key)) continue;
    if (merged.contains(key) && merged[key].is_array() && d[key].is_array())
      merged[key].insert(merged[key].end(), d[key].begin(), d[key].end());
    else
      merged[key] = d[key];
  }
  ++template_nesting_;
  // Nested templates append to instances_ during this call while `merged` and the queued field
  // pointers are still in use, so that container must keep references to its elements valid as it
  // grows.
  SceneObject* object = build(merged, parent, file, where);
  --template_nesting_;
  return object;
}

// Adds the component at once but only queues its fields. An unknown field is reported and skipped;
// the component stays with its other fields.
void SceneBuilder::build_component(SceneObject& object, const Json& d, const std::string& where) {
  if (!d.is_object() || !d.contains("type") || !d["type"].is_string()) {
    error(where, "a component is {\"type\": name, fields...}");
    return;
  }
  std::string type_name = d["type"].get<std::string>();
  const ComponentType* type = engine_.registry().find(type_name);
  if (!type) {
    error(where, "unknown component type \"" + type_name + "\"");
    return;
  }
  Component* component = object.add_component(*type);
  for (auto& [key, value] : d.items()) {
    if (key == "type") continue;
    const FieldBinding* field = type->find_field(key);
    if (!field) {
      error(where + "." + key, type_name + " has no field \"" + key + "\"");
      continue;
    }
    // Stores a pointer to the JSON value, not a copy, so the description must stay alive and
    // unchanged until assign_fields has run.
    pending_.push_back({component, field, &value, where + "." + key});
  }
}

// Call after the last build: a field may name an object described further on, or in a later scene
// part, which does not exist while its own component is being built.
void SceneBuilder::assign_fields() {
  for (const auto& p : pending_) {
    LoaderFieldContext ctx(engine_.scene(), p.component->object(), errors_, p.where);
    p.field->assign(*p.component, *p.value, ctx);
  }
  pending_.clear();
}

// --- the engine's asset entry points ---

LoadReport Engine::load_scene(std::string_view path, const SceneVetting& vet) {
  game_state_.make_current();
  LoadReport report;
  std::string error;
  auto text = resources_.try_load_text(path, &error);
  if (!text) {
    report.errors.push_back(error);
  } else {
    Json json;
    // The queued fields point into these documents, so the list is filled before building starts
    // and outlives assign_fields.
    std::vector<std::pair<std::string, Json>> files;
    if (!parse_json_file(path, *text, json, error)) {
      report.errors.push_back(error);
    } else if (json.is_object() && json.contains("include")) {
      // With "include", the file's own "objects" are not read. Includes go one level deep: each
      // part is only searched for "objects".
      const auto& include = json["include"];
      std::vector<std::string> included;
      for (std::size_t i = 0; include.is_array() && i < include.size(); ++i) {
        const std::string where = std::string(path) + ": include[" + std::to_string(i) + "]";
        if (!include[i].is_string()) {
          report.errors.push_back(where + ": expected a path");
          continue;
        }
        std::string file = include[i].get<std::string>();
        // Each part once, and not without end: the scene's size stays that of its files.
        const auto resolved = resources_.resolve(file);
        // Compares resolved paths, so two spellings of one file count as the same part. A path
        // that does not resolve is compared as written.
        const std::string same = resolved ? resolved->string() : file;
        if (std::find(included.begin(), included.end(), same) != included.end()) {
          report.errors.push_back(where + ": \"" + file + "\" is included already");
          continue;
        }
        if (included.size() == kMaxSceneParts) {
          report.errors.push_back(where + ": more than " + std::to_string(kMaxSceneParts) +
                                  " parts");
          break;
        }
        // Recorded before loading, so a part that fails to load still counts towards the limit,
        // and naming it again is reported as a repeat.
        included.push_back(same);
        auto part = resources_.try_load_text(file, &error);
        Json part_json;
        if (!part) {
          report.errors.push_back(where + ": " + error);
        } else if (!parse_json_file(file, *part, part_json, error)) {
          report.errors.push_back(error);
        } else {
          files.emplace_back(file, std::move(part_json));
        }
      }
      if (!include.is_array())
        report.errors.push_back(std::string(path) + ": include: expected a list of paths");
    } else {
      files.emplace_back(std::string(path), std::move(json));
    }

    SceneBuilder builder(*this, report.errors);
    for (const auto& [file, doc] : files) {
      if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        report.errors.push_back(file + ": expected {\"objects\": [...]}");
        continue;
      }
      const auto& objects = doc["objects"];
      for (std::size_t i = 0; i < objects.size(); ++i) {
        std::string where = "objects[" + std::to_string(i) + "]";
        SceneObject* parent = nullptr;
        if (objects[i].is_object() && objects[i].contains("parent")) {
          const auto& p = objects[i]["parent"];
          // Looked up before this entry is built, so the parent cannot come from this entry or a
          // later one. If it is not found, the entry is skipped with all its children.
          parent = p.is_string() ? scene_.find_path(p.get<std::string>()) : nullptr;
          if (!parent) {
            report.errors.push_back(file + ": " + where + ".parent: no object at " + p.dump());
            continue;
          }
        }
        if (SceneObject* root = builder.build(objects[i], parent, file, where))
          report.roots.push_back(root);
      }
    }
    builder.assign_fields();
    // The check sees objects with their fields assigned but not yet placed. Refusal destroys
    // everything this load made; errors alone do not stop placement.
    if (vet && !vet(report)) {
      for (SceneObject* root : report.roots)
        if (ObjectRef(root)) scene_.destroy_immediate(*root);
      report.roots.clear();
    }
    // Placing starts component lifecycles, so it waits until the fields of all parts are assigned.
    for (SceneObject* root : report.roots)
      if (ObjectRef(root)) scene_.place(*root);
  }
  for (const auto& e : report.errors) log_.error("{}", e);
  return report;
}

// `error` must not be null, as it is written through on failure. Failures are not cached, so the
// next call reads the file again; successes are kept under the path as given.
std::shared_ptr<const ParsedTemplate> Engine::parsed_template(std::string_view path,
                                                              std::string* error) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  auto text = resources_.try_load_text(path, error);
  if (!text) return nullptr;
  Json json;
  if (!parse_json_file(path, *text, json, *error)) return nullptr;
  if (!json.is_object() || !json.contains("object") || !json["object"].is_object()) {
    *error = std::string(path) + ": a template is {\"object\": {...}}";
    return nullptr;
  }
  auto parsed = std::make_shared<ParsedTemplate>(ParsedTemplate{std::string(path), json["object"]});
  templates_.emplace(std::string(path), parsed);
  return parsed;
}

SceneObject* Engine::instantiate(std::string_view template_path, SceneObject* parent) {
  game_state_.make_current();
  std::string error;
  auto parsed = parsed_template(template_path, &error);
  if (!parsed) {
    log_.error("cannot make template \"{}\": {}", template_path, error);
    return nullptr;
  }
  std::vector<std::string> errors;
  SceneBuilder builder(*this, errors);
  // `parsed` keeps the cached description alive while queued fields point into it.
  SceneObject* root = builder.build(parsed->root, parent, parsed->file, "object");
  builder.assign_fields();
  for (const auto& e : errors) log_.error("{}", e);
  if (!root) return nullptr;
  // A tree whose parent is no longer alive is not placed, yet root is still returned, so a result
  // that is not null does not prove placement.
  if (!parent || ObjectRef(parent)) scene_.place(*root);
  return root;
}

// Trial build: the tree is never placed and is destroyed before returning, so `visit` must not
// keep the object. Errors are returned rather than logged; an empty list means none were found.
std::vector<std::string> Engine::check_template(std::string_view template_path,
                                                const std::function<void(SceneObject&)>& visit) {
  std::vector<std::string> errors;
  std::string error;
  auto parsed = parsed_template(template_path, &error);
  if (!parsed) return {error};
  SceneBuilder builder(*this, errors);
  SceneObject* root = builder.build(parsed->root, nullptr, parsed->file, "object");
  builder.assign_fields();
  if (root && visit) visit(*root);
  if (root) scene_.destroy_immediate(*root);
  return errors;
}

}  // namespace platform::engine
