"""The ground: the grass under everything, a patch for each area that opens its technology
panel when tapped, the roads the vehicles drive, and the ground labels of the areas.
"""

import math

from mapkit import CONCRETE, FLOOR, GRASS, ROAD, Obj, component, family, label, shape
import forklifts
import milk_farm
import trucks

FILE = "ground"

# (name, area, centre, size) of each tappable patch; a script taps them by name.
PATCHES = [
    ("种植区热点", "种植区", (810, -1, 900), (980, 2400)),
    ("生产区热点", "生产区", (-415, -1, 1110), (1470, 2820)),
    ("交付点热点", "生产区", (420, -1, 2310), (200, 420)),
    ("管理区热点", "管理区", (-950, -1, -1050), (1300, 1500)),
    ("奶场热点", "管理区", (1075, -1, -525), (550, 450)),
]
COLOURS = {"种植区": "#8cc63f", "生产区": CONCRETE, "管理区": FLOOR}
LABELS = [
    ("Planting Area", (935, 2, -250)),  # between the harvesters' spots and the milk farm
    ("Production Area", (-880, 2, 480)),  # clear of the drying yard
    ("Management Area", (-1040, 2, -950)),
    ("Drying Yard", (-320, 2, 80)),
    ("Delivery", (330, 2, 2530)),
]


def strip(name, a, b, width=70):
    """A road strip between two points."""
    dx, dz = b[0] - a[0], b[2] - a[2]
    length = math.hypot(dx, dz) + width
    yaw = round(math.degrees(math.atan2(dx, dz)), 2)
    centre = ((a[0] + b[0]) / 2, 0, (a[2] + b[2]) / 2)
    return Obj(name, centre, (0, yaw, 0), components=[
        shape("box", (width, 1, round(length, 2)), ROAD, (0, 0.5, 0), "dashes")])


def roads(parent, name, points, width=70):
    for i in range(len(points) - 1):
        parent.add(strip(f"{name}{i + 1}", points[i], points[i + 1], width))


def build(refs):
    root = family("地面")
    root.add(Obj("草地", (0, -2, 300), components=[shape("plane", (3800, 1, 5200), GRASS,
                                                          pattern="grass")]))
    for name, area, centre, (w, d) in PATCHES:
        root.add(Obj(name, centre, components=[
            component("功能区域", 区域类型=area), shape("plane", (w, 1, d), COLOURS[area])]))

    road = root.add(Obj("道路"))
    roads(road, "叉车上货", [forklifts.CORNER, forklifts.LOADING_PLACES_1[-1],
                          forklifts.LOADING_PLACES_1[0]], 60)
    roads(road, "叉车送货", [forklifts.LOADING_PLACES_1[0], *forklifts.DELIVERY_ROUTE], 60)
    for n, places in ((1, forklifts.UNLOADING_PLACES_1), (2, forklifts.UNLOADING_PLACES_2)):
        roads(road, f"叉车卸货{n}_", [forklifts.DELIVERY_ROUTE[-1], places[-1], places[0],
                                   forklifts.UNLOADING_POINT], 60)
    roads(road, "叉车巡逻一", [forklifts.UNLOADING_POINT, *forklifts.PATROL_1], 60)
    roads(road, "叉车巡逻二", [forklifts.UNLOADING_POINT, *forklifts.PATROL_2], 60)
    # Into and out of the garage's door; inside, its walls hide the trucks.
    roads(road, "装货路", [trucks.DOOR_OUT, *trucks.LOADING_ROAD, *reversed(trucks.LOADING_PLACES),
                         trucks.LOADING_POINT])
    roads(road, "交付路", [trucks.LOADING_POINT, *trucks.DELIVERY_ROAD, trucks.BARRIER_GAP,
                         trucks.DELIVERY_POINT])
    roads(road, "返回路", [trucks.DELIVERY_POINT, *trucks.RETURN_ROAD[:-1], trucks.DOOR_IN])
    roads(road, "奶罐车路", [milk_farm.TANKER_START, *milk_farm.DELIVERY_PATH], 50)
    roads(road, "奶罐车回路", [milk_farm.DELIVERY_PATH[-1], *milk_farm.RETURN_PATH], 50)

    texts = root.add(Obj("地面文字"))
    for text, pos in LABELS:
        # Laid flat on the ground, reading the right way up to the camera.
        refs.ground_labels.append(texts.add(Obj(text, pos, (90, 0, 0), components=[
            label(text, 60, "#ffffff", billboard=False)])).path)
    return [root]
