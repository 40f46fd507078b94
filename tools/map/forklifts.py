"""The forklifts and their stations: the loading row south of the collection pile, where each
forklift also waits when it is idle (the row holds a place for every forklift there is), the
delivery route round the north to the drying yard, the two rows of unloading places in front of
the unloading point and the two patrol routes back south to the tail of the loading row.

One loop (load, route, unload, patrol, up the row) is about 2600 units of driving: some 35 s at
level 1, where a forklift covers 100 units a second. Forklifts stop within 40 of a point, so
every place and waypoint here is more than 40 from the next one a forklift drives to; a
newcomer joins a row at its tail, which is the end the forklifts come from. Places stand a
forklift's length and more apart, so that waiting forklifts never overlap.
"""

from mapkit import (CARGO, FORKLIFT, MACHINE, SPOT, STEEL, Obj, Part, animator, component, family,
                    label, mover, name_plate, paths, shape, spot)

FILE = "forklifts"

FORKLIFTS = 12
# A forklift is 87 long, and stops within 40 of a place coming from behind it.
PLACE_SPACING = 105
# Place 0 faces the pile loader; the row runs south from there.
LOADING_PLACES_1 = [(520, 0, 380 - PLACE_SPACING * i) for i in range(FORKLIFTS)]
# The second set of loading places: no forklift uses them, so the map only marks them.
LOADING_PLACES_2 = [(400, 0, 380 - PLACE_SPACING * i) for i in range(3)]
CORNER = (520, 0, LOADING_PLACES_1[-1][2] - PLACE_SPACING)
MANAGER = (600, 0, 250)
DELIVERY_ROUTE = [(470, 0, 570), (290, 0, 760), (90, 0, 830)]
UNLOADING_POINT = (-60, 0, 300)
# Two rows side by side north-east of the point, place 0 of each nearest to it.
UNLOADING_PLACES_1 = [(30, 0, 410 + PLACE_SPACING * i) for i in range(3)]
UNLOADING_PLACES_2 = [(140, 0, 410 + PLACE_SPACING * i) for i in range(3)]
PATROL_1 = [(-40, 0, 110), (120, 0, -300), (340, 0, -700), CORNER]
PATROL_2 = [(20, 0, 130), (60, 0, -380), (300, 0, -790), CORNER]


def forklift(number):
    """A forklift parked at its own place of the loading row, facing up the row."""
    f = Obj(f"叉车{number}", LOADING_PLACES_1[number - 1], components=[
        component("叉车", 序号=number, 空状态="空", 满状态="满"), mover(),
        animator("Animations/叉车"), shape("box", (44, 32, 56), FORKLIFT, (0, 22, -8))])
    f.add(Part("门架", (0, 40, 24), components=[shape("box", (40, 64, 6), STEEL)]))
    f.add(Part("空", (0, 8, 38), components=[shape("box", (36, 4, 26), STEEL)]))
    f.add(Part("满", (0, 22, 38), active=False, components=[
        shape("box", (36, 28, 26), CARGO, pattern="checker")]))
    f.add(Part("编号", (0, 64, -8), components=[label(str(number), 44)]))
    return f


def places(parent, prefix, positions, type_name, marked=True):
    look = [shape("cylinder", (60, 2, 60), SPOT, (0, 1, 0), "dashes")] if marked else []
    return [parent.add(Obj(f"{prefix}{i}", pos, components=[component(type_name), *look]))
            for i, pos in enumerate(positions)]


def build(refs):
    root = family("叉车", [component("功能区域", 区域类型="种植区")])
    fleet = root.add(Obj("车队"))
    refs.fields["叉车列表"] = paths(fleet.add(forklift(n)) for n in range(1, FORKLIFTS + 1))

    loading = root.add(Obj("上货区"))
    refs.fields["叉车上货等待区列表_1"] = paths(
        places(loading, "上货等待区1_", LOADING_PLACES_1, "叉车上货等待区"))
    refs.fields["叉车上货等待区列表_2"] = paths(
        places(loading, "上货等待区2_", LOADING_PLACES_2, "叉车上货等待区", marked=False))
    refs.fields["_叉车上货等待区拐点"] = loading.add(spot("拐点", CORNER)).path
    manager = loading.add(Obj("叉车上货队列管理", MANAGER, components=[
        component("叉车上货队列管理"), shape("box", (40, 50, 40), FORKLIFT, (0, 25, 0))]))
    manager.add(name_plate("Loading", 75, 48))
    refs.fields["_叉车上货队列管理"] = manager.path

    route = root.add(Obj("送货路上"))
    refs.fields["叉车送货路上列表"] = paths(
        route.add(spot(f"送货点{i + 1}", pos)) for i, pos in enumerate(DELIVERY_ROUTE))

    unloading = root.add(Obj("卸货区"))
    point = unloading.add(Obj("叉车卸货点", UNLOADING_POINT, components=[
        component("叉车卸货点", list=["卸货机"]), shape("box", (80, 6, 80), STEEL, (0, 3, 0))]))
    point.add(Part("卸货机", (-50, 0, 0), components=[
        shape("box", (30, 70, 60), MACHINE, (0, 35, 0)), animator("Animations/卸货机")]))
    refs.fields["_叉车卸货点"] = point.path
    refs.fields["叉车卸货等待区列表_1"] = paths(
        places(unloading, "卸货等待区1_", UNLOADING_PLACES_1, "叉车卸货等待区"))
    refs.fields["叉车卸货等待区列表_2"] = paths(
        places(unloading, "卸货等待区2_", UNLOADING_PLACES_2, "叉车卸货等待区"))

    patrol = root.add(Obj("巡逻"))
    refs.fields["叉车巡逻点列表_1"] = paths(
        patrol.add(spot(f"巡逻点1_{i + 1}", pos)) for i, pos in enumerate(PATROL_1))
    refs.fields["叉车巡逻点列表_2"] = paths(
        patrol.add(spot(f"巡逻点2_{i + 1}", pos)) for i, pos in enumerate(PATROL_2))
    return [root]
