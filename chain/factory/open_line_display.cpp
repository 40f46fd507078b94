/*
 * On activation, pairs the three line technologies with the declared list by position, so the
 * list's order decides which object stands for which line.
 */
#include "chain/factory/open_line_display.hpp"

#include "data/vocabulary.hpp"
#include "platform/engine/scene_object.hpp"
#include "player/game_global.hpp"

void 检测开生产线数量::declare(platform::engine::Declaration<检测开生产线数量>& d) {
  d.field("list", &检测开生产线数量::list);
}

void 检测开生产线数量::on_became_active() {
  const auto& levels = GameGlobal::当前角色().科技数据;
  const data::Tech lines[] = {data::Tech::生产线1, data::Tech::生产线2, data::Tech::生产线3};
  // With two entries, the third line is skipped; a fourth entry is never touched.
  for (std::size_t n = 0; n < std::size(lines) && n < list.size(); ++n) {
    if (levels.level(lines[n]) != 1) continue;
    if (auto* o = list[n].get()) o->set_active(true);
  }
}
