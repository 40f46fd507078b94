/*
 * Files one price per row and finds what a level cost under a given tables version, falling back
 * to a neighbouring version in a single scan.
 */
#include "data/price_history.hpp"

#include <stdexcept>
#include <string>

void 价格记录表::ReadOneLine() {
  过往价格 row;
  row.version = ReadNumber();
  ReadString();  // the area: the technology names its own
  const std::string name = ReadString();
  const auto tech = data::tech_named(name);
  if (!tech || data::is_area(*tech)) throw Common::RowError("unknown technology " + name);
  row.tech = *tech;
  row.level = ReadNumber();
  row.price = ReadLong();
  rows().push_back(row);
}

std::optional<std::int64_t> 价格记录表::price_paid(std::int32_t version, data::Tech tech,
                                                   std::int32_t level) {
  const 过往价格* older = nullptr;
  const 过往价格* newer = nullptr;
  // With rows for versions 2 and 4, asking for 3 gives the price of 2, and asking for 1 gives it
  // too, as the nearest newer one.
  for (const 过往价格& row : rows()) {
    if (row.tech != tech || row.level != level) continue;
    if (row.version <= version && (!older || row.version > older->version)) older = &row;
    if (row.version > version && (!newer || row.version < newer->version)) newer = &row;
  }
  if (older) return older->price;
  if (newer) return newer->price;
  return std::nullopt;
}
