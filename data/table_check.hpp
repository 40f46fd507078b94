#pragma once
// The check of the game's two tables for `cocoa-factory check`: every row reads, every
// technology has a row at every level it can hold and a cap at every area level, counts fit
// the factory map, and every task names a real technology of its area at its list position.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::engine {
class ResourceStore;
}

namespace data {

// What the factory map holds; the scene check may pass its own counts.
struct TableLimits {
  std::int32_t harvesters = 16;
  std::int32_t forklifts = 12;
  std::int32_t trucks = 6;
};

// Loads both tables (leaving them loaded, as at start-up) and returns one line per problem,
// each naming the file and, where a row is at fault, its line.
std::vector<std::string> validate_tables(const platform::engine::ResourceStore& resources,
                                         const TableLimits& limits = {});
// The same checks of the tables loaded now, whose rows' lines are not known (so not told).
std::vector<std::string> check_loaded_tables(const TableLimits& limits = {});

}  // namespace data
