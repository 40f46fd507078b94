#!/usr/bin/env python3
"""What the next level of each technology adds to income, at stages of a greedy player's game.

    tools/next_level_income.py [--game build/release/cocoa-factory] [--hours 0.5 6 30]

For each stage it plays the greedy player that long (`cocoa-factory simulate`), takes the record
it stored, and then lets the idle player run the factory from that record, as it stands and
with one technology one level higher (unlocked, for a locked one), each for the same game time;
a next level that needs a higher area level is measured all the same and marked so. It prints,
per stage, the stations of the chain (their shares of time at work and waiting) and a table of
the sales a minute that each next level adds in the factory, beside what the game's chain model
(what the technology panel tells) says it adds. Boosts are off in these runs, so the figures are
the plain sales. docs/balance.md holds its output.
"""

import argparse
import json
import os
import subprocess
import tempfile

AREAS = {"种植区": ["采集速度", "人工数量", "叉车容量", "叉车数量", "生长时间"],
         "生产区": ["货车容量", "货车数量", "生产线1", "生产线2", "生产线3", "搅拌机"],
         "管理区": ["商品售价", "工人移动速度", "叉车移动速度", "卡车移动速度", "牛奶巧克力"]}
NAMES = {"采集速度": "Harvest Speed", "人工数量": "Harvesters", "叉车容量": "Forklift Load",
         "叉车数量": "Forklifts", "生长时间": "Growth Time", "货车容量": "Truck Load",
         "货车数量": "Trucks", "生产线1": "Line 1", "生产线2": "Line 2", "生产线3": "Line 3",
         "搅拌机": "Mixer", "商品售价": "Sale Price", "工人移动速度": "Worker Speed",
         "叉车移动速度": "Forklift Speed", "卡车移动速度": "Truck Speed", "牛奶巧克力": "Milk Chocolate"}
WARM_UP_MINUTES = 5
# As player/chain_model.hpp's kNoticeableShare.
NOTICEABLE_SHARE = 0.005


def simulate(game, assets, record, hours, strategy):
    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "report.json")
        args = [game, "simulate", "--hours", str(hours), "--strategy", strategy,
                "--report", report, "--log-level", "off"]
        if assets:
            args += ["--assets", assets]
        if record is not None:
            path = os.path.join(work, "record.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(record, f, ensure_ascii=False)
            args += ["--from", path]
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
        with open(report, encoding="utf-8") as f:
            return json.load(f)


def sales_per_minute(report):
    samples = [s for s in report["samples"] if s["minute"] > WARM_UP_MINUTES]
    return sum(s["income_per_minute"] for s in samples) / max(1, len(samples))


def caps(assets):
    """(technology, area level) -> the highest level then; (technology, level) -> the row."""
    top, rows = {}, {}
    with open(os.path.join(assets, "Data", "生产配置表.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("//") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            top.setdefault((cells[1], int(cells[8])), int(cells[6]))
            rows[(cells[1], int(cells[3]))] = cells
    return top, rows


def next_levels(record, top, rows):
    """Each technology's next level, (technology, level, area level it needs or None when it can
    be bought now), or (technology, None, None) at the top."""
    out = []
    for area, techs in AREAS.items():
        area_level = record["科技数据"][area]["等级"]
        for tech in techs:
            level = record["科技数据"][tech]["等级"] + 1
            if (tech, level) not in rows:
                out.append((tech, None, None))
                continue
            opens = next((a for a in range(1, 11) if top.get((tech, a), 0) >= level), None)
            out.append((tech, level, opens if opens and opens > area_level else None))
    return out


def stations(report):
    return [(s["station"], s["working_share"], s["waiting_for_goods_share"],
             s["waiting_for_room_share"]) for s in report["chain"]["stations"]]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "release",
                                                       "cocoa-factory"))
    parser.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    parser.add_argument("--hours", type=float, nargs="+", default=[0.5, 6, 30])
    parser.add_argument("--minutes", type=float, default=40, help="each measuring run")
    args = parser.parse_args()
    top, rows = caps(args.assets)
    for hours in args.hours:
        record = simulate(args.game, args.assets, None, hours, "greedy")["record"]
        for boost in ("采集加速比例", "叉车加速比例", "货车加速比例"):
            record[boost] = 1.0
        base_report = simulate(args.game, args.assets, record, args.minutes / 60, "idle")
        base = sales_per_minute(base_report)
        levels = {a: record["科技数据"][a]["等级"] for a in AREAS}
        model = base_report["chain_model"]
        print(f"\n### After {hours:g} h of greedy play: areas at {levels['种植区']}, "
              f"{levels['生产区']} and {levels['管理区']}; {base:,.0f} a minute "
              f"(the model: {model['sales_per_minute']:,.0f}, held back by "
              f"{model['bottleneck'].split('.')[1]})\n")
        print("| station | working | waiting for goods | waiting for room |")
        print("|---|---|---|---|")
        for name, work, goods, room in stations(base_report):
            print(f"| {name} | {work:.0%} | {goods:.0%} | {room:.0%} |")
        print("\n| technology | next level | adds a minute | adds | the model says |")
        print("|---|---|---|---|---|")
        for tech, level, needs in next_levels(record, top, rows):
            if level is None:
                print(f"| {NAMES[tech]} | at the top | | | |")
                continue
            changed = json.loads(json.dumps(record))
            changed["科技数据"][tech] = {"等级": level, "解锁状态": True}
            gain = sales_per_minute(simulate(args.game, args.assets, changed,
                                             args.minutes / 60, "idle")) - base
            when = f" (area Lv.{needs})" if needs else ""
            said = model["next_levels"].get(tech)
            # What the panel tells: a gain under half a per cent of the sales reads as none.
            noticeable = max(0.5, NOTICEABLE_SHARE * model["sales_per_minute"])
            said = "" if said is None else ("no gain now" if said < noticeable else f"{said:+,.0f}")
            print(f"| {NAMES[tech]} | {level}{when} | {gain:+,.0f} | {gain / base:+.1%} | {said} |")


if __name__ == "__main__":
    main()
