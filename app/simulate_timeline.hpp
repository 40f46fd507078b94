#pragma once
// What a simulation saw over time: money and income each game minute, and when each area level,
// star and task was reached. Read from the player record and the money ledger, every game second.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct Sample {
  double minute = 0;
  double money = 0;
  double income_per_minute = 0;   // sales of the minute before
  double offline_per_minute = 0;  // what the game would pay a minute away
};

class Timeline {
 public:
  // After a frame, with the seconds played so far and all sales up to now.
  void observe(double played, double sales);

  const std::vector<Sample>& samples() const { return samples_; }
  double seconds_to_area_level(const std::string& area, std::int32_t level) const;
  // area -> level -> seconds; star -> seconds; task id -> its name, reward and the seconds it
  // was reached and claimed.
  nlohmann::ordered_json milestones() const;

 private:
  void check_milestones(double played);

  double next_sample_ = 0;
  double sales_at_sample_ = 0;
  double next_check_ = 0;
  std::vector<Sample> samples_;
  std::map<std::string, std::map<std::int32_t, double>> area_levels_;
  std::map<std::int32_t, double> stars_;
  std::map<std::int32_t, double> tasks_reached_;
  std::map<std::int32_t, double> tasks_claimed_;
};

}  // namespace app
