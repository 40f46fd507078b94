#pragma once
// The raw-material chain: the trees, the harvesters, the collection pile and its loader, the
// forklifts and their queues, the drying yard, the robot arm and the milk farm.

namespace platform::engine {
class ComponentRegistry;
}

namespace chain {

// Registers every component class of this folder under its scene name.
void register_raw_chain(platform::engine::ComponentRegistry& registry);

}  // namespace chain
