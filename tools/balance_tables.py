#!/usr/bin/env python3
"""Writes assets/Data/生产配置表.txt and assets/Data/任务配置.txt from the balance below and
prints how a greedy player progresses through it.

    tools/balance_tables.py assets/Data [--report sim.json ...]

The curve of the real game comes from `cocoa-factory simulate` (docs/balance.md), which plays
the shipped tables: write them here, then measure them there. The progression model printed
here is rough, not the game: each station's pace is the one of player/chain_model.cpp, fitted to
what the factory on the map does (a harvester's round is its harvest, a walk and a moment; the
far plots' harvesters walk four times as far; a plot's trees give 922 harvests a minute over
their regrowth; a forklift trip is 13.2 s and 3680 units, a truck circuit 6.1 s and 4846; an
agent covers 10 x 数值 units per second; the pile loader fills 8.53 boxes a minute at most); a
box makes 叉车容量 goods split over the open lines, and the trucks sell what the lines make, a
little less near the balance of the two. The player buys the cheapest step it can (a facility
when that is cheaper), and raises an area as soon as every technology there is at its cap.
"""

import argparse
import json
import math
import os
import pathlib
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "map"))
from planting import HIRING_ORDER  # noqa: E402

AREAS = ["种植区", "生产区", "管理区"]
# Each area's technologies in the order of the main screen's lists (a task's targetIndex).
ORDER = {
    "种植区": ["采集速度", "人工数量", "叉车容量", "叉车数量", "生长时间"],
    "生产区": ["货车容量", "货车数量", "生产线1", "生产线2", "生产线3", "搅拌机"],
    "管理区": ["商品售价", "工人移动速度", "叉车移动速度", "卡车移动速度", "牛奶巧克力"],
}
AREA_OF = {t: a for a, ts in ORDER.items() for t in ts}
TITLES = {"种植区": (0, "Planting Area"), "生产区": (1, "Production Area"),
          "管理区": (2, "Management Area")}
DISPLAY = {
    "采集速度": "Harvest Speed", "人工数量": "Harvesters", "叉车容量": "Forklift Load",
    "叉车数量": "Forklifts", "生长时间": "Growth Time", "货车容量": "Truck Load",
    "货车数量": "Trucks", "生产线1": "Line 1", "生产线2": "Line 2", "生产线3": "Line 3",
    "搅拌机": "Mixer", "商品售价": "Sale Price", "工人移动速度": "Worker Speed",
    "叉车移动速度": "Forklift Speed", "卡车移动速度": "Truck Speed", "牛奶巧克力": "Milk Chocolate",
}
START_MONEY = 300
FACILITIES = [20000, 15000, 40000, 30000, 50000, 500000, 5000000]  # cows, batteries, decorations

# How much faster prices grow than their listed factors. The harvester count, production lines
# 2 and 3 and milk chocolate grow more gently than the rest: with the greedy player buying the
# cheapest first, their late levels were the walls of the first day.
STEEPNESS = 1.55
# The levels that open from area level LATE_FROM on cost LATE times more for each area level
# beyond it: the last area levels are the days of play, the first ones the hours.
LATE_FROM = 7
LATE = 1.4
# ... up to this area level: the last one's levels, bought for the fifth star, cost no more.
LATE_UNTIL = 9
# What a level of the sale price or of milk chocolate adds to its part of the price of a
# chocolate before their tails; milk chocolate grows faster, so that the two parts are about
# equal where the tails begin.
PRICE_GROWTH = {"商品售价": 1.12, "牛奶巧克力": 1.155}

# The stations' paces (player/chain_model.cpp holds the same figures): a near harvester's round
# is HARVEST_SHARE x its harvest + (NEAR_WALK + NEAR_WALK_PER x near ones) / speed + NEAR_REST;
# a far one's HARVEST_SHARE x harvest + FAR_WALK / speed + FAR_REST; a plot's trees give
# PLOT_HARVESTS over their regrowth + REGROWTH_EXTRA seconds a minute; the pile loader fills
# LOADER_BOXES boxes a minute at most; near the balance of what the lines make and what the
# trucks carry, the sales are the power mean of the two with BALANCE_LOSS's exponent (by lines).
HARVEST_SHARE = 1.037
NEAR_WALK, NEAR_WALK_PER, NEAR_REST = 56.3, 7.04, 0.68
FAR_WALK, FAR_REST = 222, 11.1
PLOT_HARVESTS, REGROWTH_EXTRA = 922, 20.9
FORKLIFT_TRIP, FORKLIFT_STOP = 3680, 13.2
TRUCK_CIRCUIT, TRUCK_STOP = 4846, 6.1
LOADER_BOXES = 8.53
BALANCE_LOSS = {1: 2.5, 2: 3, 3: 4.5}
# The greedy player earns about this many times what the chain sells: the investment whenever it
# is offered, double income when it is back from its rest.
BOOSTED = 1.55

# The sale price and milk chocolate go on past the other technologies at area level 10: the
# days after the first are bought from them. From the tail's first level on each level adds
# TAIL_GROWTH to the price and costs TAIL_GROWTH times the one before, so the waits stay level
# instead of growing into walls; the tail ends where a price would pass the table's 32 bits.
TAIL_FROM = {"商品售价": 27, "牛奶巧克力": 24}
TAIL_GROWTH = 1.025
# ... and its price grows a little slower than that, so that the waits do not creep up.
TAIL_COST_GROWTH = 1.0245
# The tail's first level costs this many times what the curve before it asks of its last.
TAIL_SCALE = 1.0
LARGEST_PRICE = 2 ** 31 - 1

TECH = {}


def tail(cost, start):
    """`cost` up to level `start`, then from TAIL_SCALE times its last TAIL_GROWTH a level."""
    def f(level):
        if level <= start:
            return cost(level)
        return cost(start) * TAIL_SCALE * TAIL_COST_GROWTH ** (level - start)
    f.tail_from = start
    return f


def price_value(name, first, level):
    """PRICE_GROWTH a level up to the tail's start, TAIL_GROWTH after it."""
    start = TAIL_FROM[name]
    v = first * PRICE_GROWTH[name] ** (min(level, start) - 1) * TAIL_GROWTH ** max(0, level - start)
    return round(v, 1) if v < 1000 else float(round(v))


def money_unit(x):
    """The step prices are rounded to: two significant figures, three from 10,000 on (the small
    steps of the tail would round to equal prices); below 100 a multiple of 5."""
    if x < 100:
        return 5
    return 10 ** (int(math.log10(x)) - (1 if x < 10000 else 2))


def round_money(x):
    unit = money_unit(x)
    return int(round(x / unit) * unit) or unit


def round_up_money(x):
    """As round_money, never below x."""
    unit = money_unit(x)
    return int(math.ceil(x / unit) * unit)


def late_factor(area_level):
    return LATE ** max(0, min(area_level, LATE_UNTIL) - LATE_FROM)


def tail_top(cost, start):
    """The first level whose price would not fit the table: the tail's top."""
    level = start
    while round_money(cost(level) * late_factor(10)) <= LARGEST_PRICE:
        level += 1
    return level


def short(v):
    """As the screen writes amounts: 5800 reads 5.8K."""
    if v < 1000:
        return "%d" % v
    return ("%.2f" % (v / 1000)).rstrip("0").rstrip(".") + "K"


def coins(v):
    return "%g" % v if v < 1000 else "{:,}".format(int(v))


def tech(name, caps, value, cost, desc, unlock=None, unlock_cost=None, locked_desc=None):
    """caps[A-1] is the top level at area level A; a locked technology opens at area level
    `unlock` for `unlock_cost`."""
    TECH[name] = dict(caps=caps, value=value, cost=cost, desc=desc, unlock=unlock,
                      unlock_cost=unlock_cost, locked_desc=locked_desc)


def geo(base, factor):
    return lambda level: base * (factor ** STEEPNESS) ** (level - 1)


def plural(n, word):
    return "%d %s%s" % (n, word, "s" if n > 1 else "")


def between(first, last, levels):
    """A value that goes from `first` at level 1 to `last` at level `levels` by equal ratios."""
    return lambda level: first * (last / first) ** ((level - 1) / (levels - 1))


# The raw chain's stations are sized to keep pace with one another at every area level (the
# greedy player raises all of an area's technologies before the area): harvesters against the
# trees they find ripe, both against the forklifts, and all of them reach the pile loader's pace
# (about 8.5 boxes a minute, set by its loading round) only at the top. Growth comes from what a
# box makes (the forklift load), the sale price and milk chocolate.
tech("采集速度", [3 * a for a in range(1, 11)], lambda L: round(between(10.5, 7.5, 30)(L) / 7, 3),
     geo(40, 1.30), lambda L, v: "Harvest time %.1fs" % (v * 7))
# Harvesters 1 and 2 work plots 1 and 2; from area level 3 the map's list brings those of plots 3
# and 4 (numbered 9 and up), who walk much farther.
tech("人工数量", [1, 2, 4, 4, 6, 6, 8, 8, 9, 10], lambda L: L,
     geo(120, 2.6), lambda L, v: plural(v, "harvester") + " at work")
tech("叉车容量", [3 * a for a in range(1, 11)], lambda L: 6 * L,
     geo(70, 1.30), lambda L, v: "Each box makes %d chocolates" % v)
tech("叉车数量", [1, 2, 3, 3, 4, 4, 5, 5, 6, 6], lambda L: L,
     geo(150, 3.4), lambda L, v: plural(v, "forklift") + " at work")
tech("生长时间", list(range(1, 11)), lambda L: round(between(300, 140, 10)(L)),
     geo(50, 2.2), lambda L, v: "Bare trees regrow in %gs" % v)
# The truck load counts only in the offline earnings, which the game works out from the
# capacities (a tenth of a third of their sum, at the sale price): these values make a minute
# away pay about half a minute of sales at every stage (docs/balance.md).
tech("货车容量", [2 * a for a in range(1, 11)], lambda L: round_money(125 * L ** 1.28),
     geo(60, 1.45), lambda L, v: "While you are away, each truck counts for %s chocolates" % short(v))
tech("货车数量", [1, 2, 2, 3, 4, 4, 5, 5, 6, 6], lambda L: L,
     geo(400, 3.8), lambda L, v: plural(v, "truck") + " on the road")
tech("生产线1", [3 * a for a in range(1, 11)], lambda L: 14 + 9 * (L - 1),
     geo(50, 1.30), lambda L, v: "Line 1 stores %d chocolates" % v)
tech("生产线2", [0, 0] + [3 * (a - 2) for a in range(3, 11)], lambda L: 56 + 9 * (L - 1),
     geo(4000, 1.27), lambda L, v: "Line 2 stores %d chocolates" % v,
     unlock=3, unlock_cost=3000, locked_desc="Open production line 2 for more warehouse room")
tech("生产线3", [0] * 5 + [3 * (a - 5) for a in range(6, 11)], lambda L: 130 + 9 * (L - 1),
     geo(200000, 1.18), lambda L, v: "Line 3 stores %d chocolates" % v,
     unlock=6, unlock_cost=250000,
     locked_desc="Open production line 3 for even more warehouse room")
tech("搅拌机", [0] * 3 + [1] * 7, lambda L: L,
     geo(1, 1), lambda L, v: "The mixer turns beside the milk line",
     unlock=4, unlock_cost=20000, locked_desc="Build the mixer beside the milk line")
SALE_COST = tail(geo(80, 1.31), TAIL_FROM["商品售价"])
MILK_COST = tail(geo(1200, 1.27), TAIL_FROM["牛奶巧克力"])
PRICE_TOP = {"商品售价": tail_top(SALE_COST, TAIL_FROM["商品售价"]),
             "牛奶巧克力": tail_top(MILK_COST, TAIL_FROM["牛奶巧克力"])}
tech("商品售价", [3 * a for a in range(1, 10)] + [PRICE_TOP["商品售价"]],
     lambda L: price_value("商品售价", 5, L),
     SALE_COST, lambda L, v: "Each chocolate sells for %s" % coins(v))
tech("工人移动速度", [2 * a for a in range(1, 11)], lambda L: round(between(6, 8.5, 20)(L), 2),
     geo(60, 1.55), lambda L, v: "Harvesters walk at speed %g" % v)
tech("叉车移动速度", [2 * a for a in range(1, 11)], lambda L: round(between(10, 14, 20)(L), 2),
     geo(90, 1.55), lambda L, v: "Forklifts drive at speed %g" % v)
tech("卡车移动速度", [2 * a for a in range(1, 11)], lambda L: round(between(8, 13, 20)(L), 2),
     geo(90, 1.55), lambda L, v: "Trucks drive at speed %g" % v)
tech("牛奶巧克力", [0] + [3 * (a - 1) for a in range(2, 10)] + [PRICE_TOP["牛奶巧克力"]],
     lambda L: price_value("牛奶巧克力", 3, L),
     MILK_COST,
     lambda L, v: "Milk chocolate adds %s to the price of each chocolate" % coins(v),
     unlock=2, unlock_cost=2000,
     locked_desc="Open the milk-chocolate line: every chocolate sells for more")

# Tasks: a technology level each, offered in the order a player reaches them. A task keeps
# its id for good: records keep the ids of the tasks reached and claimed, so a new task takes
# the next free id and a shipped one is never renumbered nor given another meaning.
TASKS = [
    (1, "采集速度", 2),
    (2, "生产线1", 2),
    (3, "叉车容量", 2),
    (4, "商品售价", 2),
    (5, "卡车移动速度", 2),
    (6, "叉车移动速度", 2),
    (7, "货车容量", 3),
    (8, "人工数量", 2),
    (9, "工人移动速度", 3),
    (10, "采集速度", 5),
    (11, "叉车数量", 2),
    (12, "生产线1", 5),
    (13, "商品售价", 5),
    (14, "叉车容量", 6),
    (15, "生长时间", 3),
    (16, "货车数量", 2),
    (17, "叉车数量", 3),
    (18, "人工数量", 4),
    (19, "采集速度", 12),
    (20, "牛奶巧克力", 2),
    (21, "商品售价", 8),
    (22, "卡车移动速度", 6),
    (23, "生产线2", 2),
    (24, "生产线1", 12),
    (25, "货车数量", 3),
    (26, "叉车数量", 4),
    (27, "人工数量", 5),
    (28, "叉车容量", 15),
    (29, "货车数量", 4),
    (30, "牛奶巧克力", 8),
    (31, "商品售价", 15),
    (32, "叉车数量", 5),
    (33, "生产线2", 9),
    (34, "叉车移动速度", 12),
    (35, "人工数量", 7),
    (36, "生产线3", 2),
    (37, "货车数量", 5),
    (38, "牛奶巧克力", 15),
    (39, "采集速度", 24),
    (40, "叉车数量", 6),
    (41, "生产线3", 8),
    (42, "商品售价", 24),
    (43, "人工数量", 9),
    (44, "货车数量", 6),
    (45, "生产线1", 30),
    (46, "人工数量", 10),
    (47, "商品售价", 30),
    (48, "牛奶巧克力", 27),
]
# Past the first hour every level is a goal of its own, so that something new comes with each
# purchase. These tasks take ids made of the technology and the level (1000 x its place in
# TASK_TECHS + the level), so that no id ever means another task when the tables change: a new
# level gets a new id, and the ids above keep theirs.
TASK_TECHS = ["商品售价", "牛奶巧克力", "采集速度", "人工数量", "叉车容量", "叉车数量", "生长时间",
              "货车容量", "货车数量", "生产线1", "生产线2", "生产线3", "工人移动速度", "叉车移动速度",
              "卡车移动速度"]
# The first level of each that is a task: the levels that open from area level 5 on.
TASKS_FROM_AREA_LEVEL = 7


def level_tasks():
    shipped = {(t[1], t[2]) for t in TASKS}
    out = []
    for place, name in enumerate(TASK_TECHS, 1):
        caps = TECH[name]["caps"]
        first = caps[TASKS_FROM_AREA_LEVEL - 2] + 1
        out += [(1000 * place + level, name, level) for level in range(first, caps[-1] + 1)
                if (name, level) not in shipped]
    return out


TASKS += level_tasks()
# A reward is worth this many minutes of the income a player has when reaching the task (the
# HUD's rate): claiming is always worth the tap.
REWARD_MINUTES = 4.5




def rows():
    """(area, tech, description, level, value, cost, cap, area, area level) in file order:
    per technology and area level, the levels that open there (the first one carries the cap
    the game reads for that area level); an area level that opens none repeats the top row.
    A level never costs less than the one before it."""
    out = []
    for area in AREAS:
        for name in ORDER[area]:
            t = TECH[name]
            top = t["caps"][-1]
            level = 0 if t["unlock"] else 1
            costs = {}
            for area_level in range(t["unlock"] or 1, 11):
                cap = t["caps"][area_level - 1]
                levels = list(range(level, cap + 1)) or [level - 1]
                level = max(level, cap + 1)
                for L in levels:
                    if L == 0:
                        out.append((area, name, t["locked_desc"], 0, 0, t["unlock_cost"], cap,
                                    area, area_level))
                        continue
                    v = t["value"](L)
                    if L not in costs:
                        cost = 0 if L >= top else round_money(t["cost"](L) * late_factor(area_level))
                        below = costs.get(L - 1, 0)
                        if 0 < cost <= below:
                            cost = below + money_unit(below)
                        assert cost <= LARGEST_PRICE, "%s level %d costs %d: past the table's 32 bits" % (
                            name, L, cost)
                        costs[L] = cost
                    out.append((area, name, t["desc"](L, v), L, v, costs[L], cap, area, area_level))
    return out


def simulate(table):
    """Returns the hours to the top of everything, the area upgrades (hour, text) and, for every
    (technology, level), the second it is reached and the income per second then."""
    value = {}
    cap_at = {}
    for _, name, _, L, v, cost, cap, _, area_level in table:
        value.setdefault(name, {}).setdefault(L, (v, cost))
        cap_at.setdefault(name, {}).setdefault(area_level, cap)
    level = {n: (0 if TECH[n]["unlock"] else 1) for n in TECH}
    area = {a: 1 for a in AREAS}
    facilities = list(FACILITIES)
    money, t = float(START_MONEY), 0.0
    upgrades, reached = [], {}

    def val(n):
        return value[n][level[n]][0]

    def income():
        """Coins a second, from the stations' paces of player/chain_model.cpp."""
        h, w, R = val("采集速度") * 7 * HARVEST_SHARE, val("工人移动速度"), val("生长时间")
        plots = min(area["种植区"], 4)
        hired = HIRING_ORDER[:int(val("人工数量"))]
        near = sum(1 for n in hired if n <= 8)
        far = len(hired) - near if plots >= 3 else 0
        regrowth = R + REGROWTH_EXTRA
        harvests = min(near * 60 / (h + (NEAR_WALK + NEAR_WALK_PER * near) / w + NEAR_REST),
                       min(plots, 2) * PLOT_HARVESTS / regrowth)
        if far:
            harvests += min(far * 60 / (h + FAR_WALK / w + FAR_REST),
                            (plots - 2) * PLOT_HARVESTS / regrowth)
        forklifts = val("叉车数量") * 60 / (FORKLIFT_TRIP / (10 * val("叉车移动速度")) +
                                          FORKLIFT_STOP)
        boxes = min(harvests / 2, forklifts, LOADER_BOXES)
        lines = 3 if level["生产线3"] else 2 if level["生产线2"] else 1
        made = boxes * (val("叉车容量") // lines) * lines
        trucks = val("货车数量") * 60 / (TRUCK_CIRCUIT / (10 * val("卡车移动速度")) + TRUCK_STOP)
        room = sum(val(n) for n in ("生产线1", "生产线2", "生产线3") if level[n] > 0) / lines
        k = BALANCE_LOSS[lines]
        sold = (made ** -k + (trucks * room) ** -k) ** (-1 / k) if made and trucks else 0
        return sold * (val("商品售价") + val("牛奶巧克力")) / 60

    while True:
        for a in AREAS:
            levels = sum(level[n] for n in ORDER[a])
            caps = sum(cap_at[n].get(area[a], 0) for n in ORDER[a])
            if area[a] < 10 and levels >= caps:
                area[a] += 1
                upgrades.append((t / 3600, "%s -> %d, income %.1f/s" % (a, area[a], income())))
        steps = []
        for n in TECH:
            if level[n] == 0 and area[AREA_OF[n]] >= TECH[n]["unlock"]:
                steps.append((value[n][0][1], n))
            elif 0 < level[n] < cap_at[n].get(area[AREA_OF[n]], 0):
                steps.append((value[n][level[n]][1], n))
        if not steps:
            if all(area[a] == 10 for a in AREAS):
                return t / 3600, upgrades, reached
            continue
        cost, name = min(steps)
        if facilities and facilities[0] <= cost:
            cost, name = facilities[0], None
        if money < cost:
            earning = income() * BOOSTED
            wait = max((cost - money) / earning, 0.5)
            money += earning * wait
            t += wait
            continue
        money -= cost
        if name is None:
            facilities.pop(0)
            continue
        level[name] += 1
        reached.setdefault((name, level[name]), (t, income()))


def text_value(v):
    return str(int(v)) if float(v).is_integer() else ("%.3f" % v).rstrip("0").rstrip(".")


def write_production(path, table):
    with open(path, "w") as f:
        f.write("//区域名称\t科技名\t描述\t等级\t数值\t消耗金币\t等级上限\t区域名称限制\t区域等级限制\n")
        f.write("//One row per technology level. 数值 is the level's value; 消耗金币 the price of the "
                "next level (of the unlock at level 0);\n")
        f.write("//等级上限 the highest level while the area is at 区域等级限制. Harvest time is "
                "数值 x 7 seconds, shortened by the harvest boost.\n")
        f.write("//Speeds: an agent covers 10 x 数值 map units per second. Counts never exceed the "
                "map: 16 harvesters, 12 forklifts, 6 trucks.\n")
        f.write("//Written by tools/balance_tables.py.\n")
        last = None
        for area, name, desc, L, v, cost, cap, area_name, area_level in table:
            if name != last:
                f.write("//%s / %s\n" % (area, name))
                last = name
            f.write("\t".join([area, name, desc, str(L), text_value(v), str(cost), str(cap),
                               area_name, str(area_level)]) + "\n")


def reach_from_report(path):
    """(technology, level) -> (second reached, income a minute then) from a `simulate` report:
    the income is the mean of the five minutes before, what the HUD shows."""
    with open(path, encoding="utf-8") as f:
        report = json.load(f)
    samples = report["samples"]
    reached = {}
    for p in report["purchases"]:
        if p["kind"] not in ("level", "unlock") or (p["name"], p["level"]) in reached:
            continue
        minute = p["seconds"] / 60
        recent = [s["income_per_minute"] for s in samples if minute - 5 <= s["minute"] <= minute]
        reached[(p["name"], p["level"])] = (p["seconds"], sum(recent) / max(1, len(recent)))
    last = sum(s["income_per_minute"] for s in samples[-30:]) / max(1, len(samples[-30:]))
    return reached, report["seconds"], last


def check_tasks():
    ids = [t[0] for t in TASKS]
    goals = [(t[1], t[2]) for t in TASKS]
    assert len(set(ids)) == len(ids), "a task id is used twice"
    assert len(set(goals)) == len(goals), "two tasks ask for the same level"
    assert all(level < 1000 for _, _, level in TASKS), "a level past what a task id can hold"


def write_tasks(path, model, reports=()):
    """Tasks in the order they are reached; rewards from the income then. With reports of the
    real game, the times of the last and the highest income any of them reached the task with
    (rewards move the times, so a task may come later in the next run); the model's for what
    they do not reach."""
    check_tasks()
    reached = {}
    for task in TASKS:
        key = (task[1], task[2])
        t, per_second = model[key]
        reached[key] = (t, per_second * 60 * BOOSTED)
    if reports:
        runs = [reach_from_report(report) for report in reports]
        for key in reached:
            seen, end, last = runs[-1]
            t, _ = seen.get(key, (end + reached[key][0], last))
            income = max(r[0].get(key, (0, r[2]))[1] for r in runs)
            reached[key] = (t, income)
    with open(path, "w") as f:
        f.write("//id\tarea\tareaTitle\tareaIndex\tname\tdescription\ttarget\ttargetIndex\t"
                "targetParams\trewardType\treward\n")
        f.write("//Tasks in the order they are offered. targetIndex is the technology's place in "
                "its area's list on the main screen. An id keeps its task for good.\n")
        f.write("//Written by tools/balance_tables.py.\n")
        reward = 50
        for task_id, name, level in sorted(TASKS, key=lambda t: reached[(t[1], t[2])][0]):
            area = AREA_OF[name]
            area_index, title = TITLES[area]
            # A later task never pays less than the one before it.
            reward = max(reward, round_up_money(reached[(name, level)][1] * REWARD_MINUTES))
            f.write("\t".join(map(str, [
                task_id, area, title, area_index, "%s Lv.%d" % (DISPLAY[name], level),
                "Raise %s in the %s to level %d" % (DISPLAY[name], title, level), name,
                ORDER[area].index(name), level, "coin", reward])) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="assets/Data")
    parser.add_argument("--report", action="append", default=[],
                        help="a `simulate --report` of these tables: the tasks' order and "
                        "rewards follow the real game's times and income (several: the last "
                        "one's times, the highest income of all)")
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    table = rows()
    hours, upgrades, reached = simulate(table)
    write_production(folder / "生产配置表.txt", table)
    write_tasks(folder / "任务配置.txt", reached, args.report)
    for hour, text in upgrades:
        print("%6.1fh  %s" % (hour, text))
    print("top of every area after %.1f hours of play" % hours)


if __name__ == "__main__":
    main()
