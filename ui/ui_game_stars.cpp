// The star rating of the main screen: the HUD's, the start screen's and the technology
// panel's rows of stars, what they add and what earns the next one.

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "player/chain_model.hpp"
#include "player/game_global.hpp"
#include "player/star_rules.hpp"
#include "ui/ui_game.hpp"

namespace {

std::string rule_text_id(const player::StarRule& rule) {
  switch (rule.kind) {
    case player::StarRule::Kind::every_area_at:
      return "star.rule.areas";
    case player::StarRule::Kind::every_facility:
      return "star.rule.facilities";
    case player::StarRule::Kind::whole_factory:
      return "star.rule.top";
  }
  return "star.rule.top";
}

}  // namespace

void UI_Game::星级初始化() {
  星级进度条->set_value(0);
  星级进度条_1->set_value(0);
  for (auto* row : {&星级列表, &星级列表_1, &星级列表_2})
    for (Image* star : *row) star->set_visible(false);
}

void UI_Game::restart_star_rating() {
  stars_shown_ = 0;
  升星();
}

void UI_Game::升星() {
  星级初始化();
  const std::int32_t stars = GameGlobal::当前角色().当前星级;
  for (auto* row : {&星级列表, &星级列表_1, &星级列表_2})
    for (std::size_t i = 0; i < row->size(); ++i)
      (*row)[i]->set_visible(static_cast<std::int32_t>(i) < stars);
  星级进度条->set_value(stars);
  星级进度条_1->set_value(stars);
  // A star gained in this run is shown as such; the first drawing only notes the rating.
  if (stars_shown_ >= 0 && stars > stars_shown_)
    show_reward("star", words("reward.star.title"),
                words("reward.star.text", fmt::arg("stars", stars),
                      fmt::arg("most", GameGlobal::最大星级)));
  stars_shown_ = stars;
  show_star_bonus();
}

bool UI_Game::award_stars() {
  if (!player::catch_up_stars(GameGlobal::当前角色())) return false;
  升星();
  return true;
}

// Beside the stars: what they add to every sale, and what earns the next one.
void UI_Game::show_star_bonus() {
  const PlayerData& record = GameGlobal::当前角色();
  const auto percent =
      static_cast<long long>(std::lround((player::star_multiplier(record.当前星级) - 1) * 100));
  if (星级加成文本)
    星级加成文本->set_text(percent > 0 ? words("star.bonus", fmt::arg("percent", percent))
                                       : words("star.bonus.none"));
  if (!下一颗星文本) return;
  const player::StarRule* next = player::next_star_rule(record);
  下一颗星文本->set_text(next ? words("star.next",
                                      fmt::arg("rule", words(rule_text_id(*next),
                                                             fmt::arg("level", next->area_level))),
                                      fmt::arg("percent", std::lround(player::kStarBonus * 100)))
                              : words("star.all"));
}
