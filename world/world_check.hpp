#pragma once
// The check of the loaded game scene for `cocoa-factory check`: the world owner's references,
// the lists the refresh reads by index, and the worker and vehicle counts the tables can ask
// for against what the scene holds.

#include <string>
#include <vector>

namespace platform::engine {
class Engine;
}

namespace world {

// One line per problem, each naming the GameInit object and the field. Expects the scene
// loaded and the tables loaded (start-up loads them).
std::vector<std::string> check_world(platform::engine::Engine& engine);

}  // namespace world
