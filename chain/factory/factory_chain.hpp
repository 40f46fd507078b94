#pragma once
// The factory and sales chain: conveyor runs, line-end piles and line robots, the shelf and the
// warehouse, the trucks and their queues, the delivery point and its effects.

namespace platform::engine {
class ComponentRegistry;
}

namespace chain {

// Registers every component class of this folder under its scene name.
void register_factory_chain(platform::engine::ComponentRegistry& registry);

}  // namespace chain
