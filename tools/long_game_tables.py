#!/usr/bin/env python3
"""Writes assets/Data/员工配置.txt (the managers' levels) and assets/Data/赛季配置.txt (the
numbers of a new season) from the balance below.

    tools/long_game_tables.py assets/Data

Measure what they do with `cocoa-factory simulate --hours 336` (docs/balance.md): the greedy
player hires a manager when its next level is the cheapest thing it can buy, and starts a new
season once it is open and the factory has nothing left to buy.
"""

import pathlib
import sys

# Per manager: its area, its levels, the price of the hire, how much dearer each level is than
# the one before up to level TAIL_FROM and after it, what a level adds (per cent on every sale,
# or minutes of time away) and what it adds to each minute away (per cent): the office manager's
# away pay keeps a player who comes back a few times a day within about twice the time of one
# who never leaves (docs/balance.md). The first levels come with the first season's technologies;
# the tail is bought one level now and then at the top of later seasons, as the fame raises
# what an hour there earns.
STAFF = [
    ("种植区经理", "种植区", 25, 3_000, 1.7, 1.45, 0.5, 0),
    ("生产区经理", "生产区", 25, 5_000, 1.7, 1.45, 0.5, 0),
    ("管理区经理", "管理区", 16, 20_000, 1.7, 1.7, 15.0, 5),
]
TAIL_FROM = 10

SEASON = [
    ("开放星级", "4", "the stars a factory needs before it can be sold"),
    ("名望单位", "250000000", "money (over every season) that fame is counted in"),
    ("名望指数", "0.5", "fame = floor((earned / 名望单位) ^ 名望指数)"),
    ("名望加成", "0.003", "what a point of fame adds to every earning"),
]


def staff_rows():
    lines = [
        "//员工\t区域名称\t等级\t数值\t离线加成\t消耗金币",
        "//One row per manager level; level 0 is not hired. 数值 is the effect at the level: per cent more",
        "//on every sale (种植区经理, 生产区经理) or minutes more of time away that pay (管理区经理).",
        "//离线加成 is per cent more that each minute away pays at the level.",
        "//消耗金币 is the price of the next level (the hire at level 0). Written by tools/long_game_tables.py.",
    ]
    for name, area, levels, hire, growth, tail, step, away_step in STAFF:
        for level in range(levels + 1):
            early, late = min(level, TAIL_FROM), max(0, level - TAIL_FROM)
            price = 0 if level == levels else round_price(hire * growth**early * tail**late)
            value = step * level
            lines.append(f"{name}\t{area}\t{level}\t{value:g}\t{away_step * level:g}\t{price}")
    return lines


def round_price(price):
    # Three significant figures: prices a player reads at a glance.
    digits = len(str(int(price)))
    unit = 10 ** max(0, digits - 3)
    return int(round(price / unit) * unit)


def season_rows():
    lines = [
        "//名称\t数值",
        "//The numbers of a new season, one a row. Written by tools/long_game_tables.py.",
    ]
    for name, value, note in SEASON:
        lines.append(f"//{note}")
        lines.append(f"{name}\t{value}")
    return lines


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Data")
    (out / "员工配置.txt").write_text("\n".join(staff_rows()) + "\n", encoding="utf-8")
    (out / "赛季配置.txt").write_text("\n".join(season_rows()) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
