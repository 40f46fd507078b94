"""The warehouse north of the production lines: one pile per line (capped by that line's
capacity), the spots where the line robots unload, and the warehouse robot with its pick-up
spot behind each pile and its drop spot at the truck loading point.
"""

from mapkit import (CHOCOLATE, STEEL, Obj, Part, component, family, markers, name_plate, shape,
                    spot)
from production_lines import LINE_X
import trucks

FILE = "warehouse"

PILE_Z = 1520
ROBOT_DROP_Z = 1440  # line robots unload here, in front of their pile
PICK_UP_Z = 1600
ROBOT_START = (-850, 0, 1650)
DROP = (trucks.LOADING_POINT[0], 0, trucks.LOADING_POINT[2] - 80)  # beside the truck loading point
MARKERS = 8


def build(refs, truck_loading_point):
    root = family("仓库", [component("功能区域", 区域类型="生产区")])
    floor = root.add(Obj("仓库地面", (-820, 0, 1560), components=[
        shape("box", (560, 4, 340), "#bdbdbd", (0, 2, 0), "checker")]))
    floor.add(name_plate("Warehouse", 5, 48, flat=True))
    piles, drops, pick_ups = [], [], []
    for n, x in enumerate(LINE_X, start=1):
        pile = root.add(Obj(f"仓库巧克力堆放点{n}", (x, 0, PILE_Z), components=[
            shape("box", (70, 4, 70), STEEL, (0, 2, 0))]))
        pile.components.insert(0, component(
            "仓库巧克力堆放点", list=markers(pile, MARKERS, (50, 14, 50), CHOCOLATE, (0, 16, 0),
                                     base=(0, 4, 0)),
            仓库标识=n))
        piles.append(pile.path)
        drops.append(root.add(spot(f"机器人卸货点{n}", (x, 0, ROBOT_DROP_Z))).path)
        pick_ups.append(root.add(spot(f"仓库机器人装货点{n}", (x, 0, PICK_UP_Z))).path)
    drop = root.add(spot("仓库机器人卸货点", DROP))
    robot = root.add(Obj("仓库机器人", ROBOT_START, components=[
        shape("box", (60, 24, 60), "#f39c12", (0, 16, 0))]))
    robot.components.insert(0, component(
        "仓库机器人", _货车装货点=truck_loading_point, 仓库巧克力堆放点列表=piles,
        仓库机器人装货点列表=pick_ups, 仓库机器人卸货点=drop.path,
        list=markers(robot, MARKERS, (36, 10, 36), CHOCOLATE, (0, 12, 0), "货", (0, 30, 0)), 移动速度=250))
    refs.fields["仓库巧克力堆放点列表"] = piles
    refs.fields["_仓库机器人"] = robot.path
    return [root], {"piles": piles, "drop": drops}
