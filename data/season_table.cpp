/*
 * Matches each row's name to one optional setting, where a filled optional also marks the name as
 * already seen.
 */
#include "data/season_table.hpp"

#include <fmt/format.h>

void 赛季配置表::ReadOneLine() {
  const std::string name = ReadString();
  const float value = ReadFloat();
  std::optional<float>* setting = name == "开放星级"   ? &per_game().settings.开放星级
                                  : name == "名望单位" ? &per_game().settings.名望单位
                                  : name == "名望指数" ? &per_game().settings.名望指数
                                  : name == "名望加成" ? &per_game().settings.名望加成
                                                       : nullptr;
  if (!setting) throw Common::RowError(fmt::format("\"{}\" is not a setting of seasons", name));
  // The first value stays and the second row becomes a row error.
  if (*setting) throw Common::RowError(fmt::format("\"{}\" is set twice", name));
  *setting = value;
}

// Without this, a repeated load would report every setting as set twice.
void 赛季配置表::OnReset() {
  reset();
}
