"""Scenery round the factory, so that no area's camera looks out on bare grass: a belt of trees
along the east edge, a cocoa nursery and fields south of the plots and the milk farm, a field
and a farmhouse above the far plots, a pond
between the near and far plots, the town north of the delivery point, a car park and gardens
south of the front desk, stacked containers by the drying yard and a workshop by the lines. Nothing here takes part in
the game; each piece is one object with a shape or two, to keep the frame light.
"""

from mapkit import CONCRETE, CROWN, PLOT, ROAD, TRUNK, WATER, Obj, family, shape

FILE = "scenery"

HOUSE_COLOURS = ["#f6d5a8", "#f2b8a2", "#cfe3f2", "#f7e7a6", "#d8c8ef", "#c9e6c4"]
ROOF_COLOURS = ["#b0413e", "#8e5b3c", "#4f6d8a"]
CAR_COLOURS = ["#d63b2f", "#3b7dc4", "#f2c230", "#ecf0f1", "#27ae60"]


def tree(name, pos, size=1.0):
    """A round tree: trunk and crown."""
    return Obj(name, pos, components=[
        shape("cylinder", (16 * size, 50 * size, 16 * size), TRUNK, (0, 25 * size, 0)),
        shape("sphere", (90 * size, 80 * size, 90 * size), CROWN, (0, 85 * size, 0))])


def house(name, pos, i, size=(140, 90, 110)):
    """A house with a pitched roof."""
    w, h, d = size
    return Obj(name, pos, components=[
        shape("box", (w, h, d), HOUSE_COLOURS[i % len(HOUSE_COLOURS)], (0, h / 2, 0)),
        shape("cone", (w + 20, 50, d + 20), ROOF_COLOURS[i % len(ROOF_COLOURS)], (0, h + 25, 0))])


def patch(name, pos, size, colour, pattern=None, height=4):
    return Obj(name, pos, components=[shape("box", (size[0], height, size[1]), colour,
                                            (0, height / 2, 0), pattern)])


def east_forest(root):
    belt = root.add(Obj("东边树林"))
    for i, z in enumerate(range(-2100, 2800, 170)):
        belt.add(tree(f"树{i + 1}", (1370 + 90 * (i % 2), 0, z), 1.2 if i % 3 else 1.0))


def nursery_and_fields(root):
    farm = root.add(Obj("苗圃"))
    for i, z in enumerate((-1200, -1290, -1380)):
        farm.add(patch(f"苗床{i + 1}", (1000, 0, z), (700, 50), PLOT, "grass", 10))
    farm.add(Obj("温室", (560, 0, -1290), components=[
        shape("box", (170, 80, 240), "#d6eaf8", (0, 40, 0), "stripes")]))
    farm.add(house("农舍", (1200, 0, -1560), 0, (160, 100, 130)))
    farm.add(patch("麦田", (850, 0, -1760), (520, 380), "#d9b95b", "stripes"))
    for i, (x, z) in enumerate(((1150, -1760), (1210, -1840), (1130, -1900))):
        farm.add(Obj(f"草垛{i + 1}", (x, 0, z), components=[
            shape("cylinder", (50, 40, 50), "#e4c46a", (0, 20, 0))]))
    mill = farm.add(Obj("风车", (480, 0, -1620), components=[
        shape("cone", (70, 200, 70), "#ecf0f1", (0, 100, 0)),
        shape("box", (10, 180, 14), "#8e6e53", (0, 200, 40)),
        shape("box", (180, 10, 14), "#8e6e53", (0, 200, 40))]))
    mill.add(tree("树", (640, 0, -1850)))


def north_fields(root):
    """Above the far plots: a cocoa field still growing and its farmhouse."""
    fields = root.add(Obj("北边田地"))
    fields.add(patch("可可田", (1000, 0, 2950), (560, 520), PLOT, "stripes", 6))
    fields.add(house("农舍", (700, 0, 2420), 3, (150, 100, 120)))
    for i, (x, z) in enumerate(((880, 2300), (1180, 2380), (1280, 2620), (640, 2720),
                                (720, 3350), (1250, 3350))):
        fields.add(tree(f"树{i + 1}", (x, 0, z), 1.1))


def pond(root):
    water = root.add(Obj("池塘", (1140, 0, 1200), components=[
        shape("cylinder", (260, 6, 200), CONCRETE, (0, 3, 0)),
        shape("cylinder", (230, 8, 170), WATER, (0, 4, 0), "waves")]))
    for i, (x, z) in enumerate(((960, 1080), (1290, 1050), (1270, 1360), (460, 1120),
                                (820, 1400))):
        water.add(tree(f"树{i + 1}", (x, 0, z), 0.9))


def town(root):
    """The town the chocolate goes to, up the road from the delivery point."""
    place = root.add(Obj("小镇"))
    place.add(Obj("镇路", (300, 0, 3180), components=[
        shape("box", (90, 1, 1480), ROAD, (0, 0.5, 0), "dashes")]))
    for i, z in enumerate(range(2700, 3900, 300)):
        place.add(house(f"房子{2 * i + 1}", (140, 0, z), 2 * i))
        place.add(house(f"房子{2 * i + 2}", (460, 0, z + 120), 2 * i + 1))
    for i, (x, z) in enumerate(((-120, 2750), (-60, 3150), (-150, 3550), (650, 2700),
                                (700, 3300), (620, 3800))):
        place.add(tree(f"树{i + 1}", (x, 0, z), 1.1))


def gardens(root):
    """South of the front desk: a car park and a garden."""
    park = root.add(Obj("停车场", (-1000, 0, -1960), components=[
        shape("box", (520, 2, 220), "#9e9e9e", (0, 1, 0), "dashes")]))
    for i, x in enumerate(range(-1200, -760, 110)):
        park.add(Obj(f"车{i + 1}", (x, 0, -1930 - 40 * (i % 2)), components=[
            shape("box", (44, 30, 80), CAR_COLOURS[i % len(CAR_COLOURS)], (0, 15, 0))]))
    garden = root.add(Obj("花园"))
    for i, (x, z, w, d, colour) in enumerate(((-1420, -2200, 220, 120, "#f48fb1"),
                                              (-640, -2200, 220, 120, "#ffd54f"),
                                              (-1030, -2330, 360, 90, "#ce93d8"))):
        garden.add(patch(f"花坛{i + 1}", (x, 0, z), (w, d), colour, "checker", 10))
    for i, (x, z) in enumerate(((-1500, -2450), (-1250, -2500), (-800, -2450), (-560, -2480),
                                (-1500, -1780), (-520, -1800), (-1450, 100), (-1530, 380),
                                (-1380, -150))):
        garden.add(tree(f"树{i + 1}", (x, 0, z)))


def containers(root):
    """Stacked containers by the drying yard, and the workshop beside the lines' robots."""
    root.add(Obj("工坊", (-290, 0, 1250), components=[
        shape("box", (230, 110, 170), "#b0bec5", (0, 55, 0)),
        shape("box", (250, 12, 190), "#546e7a", (0, 116, 0), "stripes")]))
    stack = root.add(Obj("集装箱", (-170, 0, -620)))
    for i, (dz, y, colour) in enumerate(((0, 0, "#c0392b"), (120, 0, "#2980b9"), (60, 60, "#f39c12"))):
        stack.add(Obj(f"箱{i + 1}", (-170, 0, -620 + dz), components=[
            shape("box", (90, 60, 110), colour, (0, y + 30, 0), "stripes")]))


def build(refs):
    root = family("风景")
    east_forest(root)
    nursery_and_fields(root)
    north_fields(root)
    pond(root)
    town(root)
    gardens(root)
    containers(root)
    return [root]
