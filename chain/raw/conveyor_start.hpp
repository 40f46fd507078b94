#pragma once
// Where a box from the shelf becomes production: conveyor runs made from the templates
// "Prefab/生产线履带<n>". The drying carrier and the robot arm start them.

namespace platform::engine {
class Engine;
class SceneObject;
}  // namespace platform::engine

namespace chain {

// One run of line n at the root of the scene; nullptr, after the engine's one error line,
// when the template cannot be made.
platform::engine::SceneObject* make_conveyor_run(platform::engine::Engine& engine, int line);

// One run on every open line (1 to 生产线条数), each listed in 实例化物体 for the world reset.
void start_conveyor_runs(platform::engine::Engine& engine);

}  // namespace chain
