#pragma once
// What a simulation saw over time: money and income each game minute, and when each area level,
// star and task was reached, season by season. Read from the player record, the career and the
// money ledger, every game second.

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
  // The first season seen: area -> level -> seconds; star -> seconds; task id -> its name, the
  // reward it paid when reached (raised by fame and the managers, as the game pays it) and the
  // seconds it was reached and claimed. Then "seasons": for each season seen, when it started
  // and when each of its stars came, in seconds of play and of the season.
  nlohmann::ordered_json milestones() const;
  // When something new came, in every season: an area level, a star, a task reached.
  const std::vector<double>& news() const { return news_; }

 private:
  // What one season reached, in seconds of play.
  struct Season {
    std::int32_t season = 1;
    double started = 0;
    std::map<std::string, std::map<std::int32_t, double>> area_levels;
    std::map<std::int32_t, double> stars;
    std::map<std::int32_t, double> tasks_reached;
    std::map<std::int32_t, double> task_rewards;  // when reached
    std::map<std::int32_t, double> tasks_claimed;
  };

  void check_milestones(double played);

  double next_sample_ = 0;
  double sales_at_sample_ = 0;
  double next_check_ = 0;
  std::vector<Sample> samples_;
  std::vector<Season> seasons_;
  std::vector<double> news_;
};

}  // namespace app
