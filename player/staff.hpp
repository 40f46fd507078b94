#pragma once
// What the managers do. Each is hired for money and raised level by level like a technology
// (the staff table's rows); from the hire on it takes over a chore of its area while the game
// is open, and each level adds its value:
//   种植区经理  keeps the harvest and forklift boosts running;  value: per cent more on every sale
//   生产区经理  keeps the truck boost running;                  value: per cent more on every sale
//   管理区经理  takes the investment whenever it is offered;    value: minutes more that a time
//                                                                away pays for (over 2 hours),
//                                                                and a share more on each minute

#include <optional>

#include "data/staff_table.hpp"
#include "player/career.hpp"

namespace player {

// The staff table's value at the manager's level; 0 while not hired.
float staff_value(const Career& career, data::Staff staff);

// What hiring (or raising) a manager costs now; none at its top level or without its row.
std::optional<double> staff_price(const Career& career, data::Staff staff);

// The share more that every sale pays for the managers' levels (0.12 for 12 per cent).
double staff_sale_bonus(const Career& career);

// The longest time away that pays, in minutes: the game's two hours and the office manager's.
double offline_cap_minutes(const Career& career);
// The share more that each minute away pays for the office manager's level (0.05 for 5 per cent).
double away_pay_bonus(const Career& career);

}  // namespace player
