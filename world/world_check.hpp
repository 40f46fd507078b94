#pragma once
// The check of the loaded game scene for `cocoa-factory check`: the world owner's references,
// the lists the refresh reads by index, and the worker and vehicle counts the tables can ask
// for against what the scene holds.

#include <string>
#include <vector>

namespace platform::engine {
class Engine;
class SceneObject;
}  // namespace platform::engine

namespace world {

// The game's scene holds exactly one world owner; a scene may also hold none (a scene of a
// few stations, a demonstration).
enum class Owners { exactly_one, at_most_one };

// One line per problem, each naming the GameInit object and the field, for the world owners
// among the objects and their descendants (placed or not yet). The counts the tables ask for
// are checked once the tables are loaded.
std::vector<std::string> check_world(const platform::engine::Engine& engine,
                                     const std::vector<platform::engine::SceneObject*>& roots,
                                     Owners owners = Owners::exactly_one);

}  // namespace world
