#pragma once
// What the goods chain holds at this moment, read from the world owner's references without
// touching anything: for the developer's overlay. Only the parts of the map in play count
// (active objects: open plots, the workers and vehicles the levels show).

#include <array>
#include <cstdint>

namespace frontend::bridge {

struct ChainCounters {
  bool world = false;      // false when no world owner lives; everything else is then 0
  int cocoa_on_trees = 0;  // harvests left on the trees of the open plots
  int collection_pile = 0;
  int on_forklifts = 0;       // units loaded on forklifts, not yet unloaded
  float unloading_point = 0;  // delivered by forklifts, waiting for the drying worker
  float drying_point = 0;     // carried off the drying yard, waiting for the shelf worker
  float shelf = 0;
  std::array<float, 3> line_piles{};  // at the lines' ends, by line
  std::array<float, 3> warehouse{};   // in the warehouse, by line
  float on_trucks = 0;                // loaded, not yet sold
  int trucks_in_loading_queue = 0;
  int trucks_in_delivery_queue = 0;
  std::int64_t sales = 0;  // loads sold in this run
  double sales_money = 0;  // money they brought
};

ChainCounters read_chain_counters();

}  // namespace frontend::bridge
