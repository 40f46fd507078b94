"""The forklifts and their stations: twelve forklifts parked south-west of the plots, the
loading places beside the collection pile, the delivery route to the drying yard, the two
lists of unloading places in front of the unloading point and the two patrol routes back.

Forklifts stop within 40 of a point, so every place and waypoint here is more than 40 from
the next one a forklift drives to.
"""

from mapkit import (CARGO, FORKLIFT, MACHINE, SPOT, STEEL, Obj, Part, animator, component,
                    family, label, mover, paths, shape, spot)

FILE = "forklifts"

LOADING_PLACES_1 = [(420, 0, 480 - 110 * i) for i in range(5)]
LOADING_PLACES_2 = [(320, 0, 480 - 110 * i) for i in range(3)]
CORNER = (420, 0, -80)
DELIVERY_ROUTE = [(300, 0, 560), (180, 0, 380)]
UNLOADING_POINT = (-60, 0, 300)
UNLOADING_PLACES_1 = [(60, 0, 390 + 110 * i) for i in range(3)]
UNLOADING_PLACES_2 = [(60, 0, 210 - 110 * i) for i in range(3)]
PATROL_1 = [(-60, 0, 560), (150, 0, 760), (360, 0, 700)]
PATROL_2 = [(-60, 0, 60), (150, 0, -120), (330, 0, -60)]


def forklift(number):
    x = 120 + (number - 1) % 6 * 80
    z = -220 - (number - 1) // 6 * 110
    f = Obj(f"叉车{number}", (x, 0, z), components=[
        component("叉车", 序号=number, 空状态="空", 满状态="满"), mover(),
        animator("Animations/叉车"), shape("box", (50, 36, 70), FORKLIFT, (0, 24, -10))])
    f.add(Part("门架", (0, 40, 28), components=[shape("box", (44, 70, 6), STEEL)]))
    f.add(Part("空", (0, 8, 44), components=[shape("box", (40, 4, 30), STEEL)]))
    f.add(Part("满", (0, 24, 44), active=False, components=[
        shape("box", (40, 32, 30), CARGO, pattern="checker")]))
    f.add(Part("编号", (0, 70, -10), components=[label(str(number), 26, "#333333")]))
    return f


def places(parent, prefix, positions, type_name):
    return [parent.add(Obj(f"{prefix}{i}", pos, components=[
        component(type_name), shape("cylinder", (60, 2, 60), SPOT, (0, 1, 0), "dashes")]))
        for i, pos in enumerate(positions)]


def build(refs):
    root = family("叉车", [component("功能区域", 区域类型="种植区")])
    fleet = root.add(Obj("车队"))
    refs.fields["叉车列表"] = paths(fleet.add(forklift(n)) for n in range(1, 13))

    loading = root.add(Obj("上货区"))
    refs.fields["叉车上货等待区列表_1"] = paths(
        places(loading, "上货等待区1_", LOADING_PLACES_1, "叉车上货等待区"))
    refs.fields["叉车上货等待区列表_2"] = paths(
        places(loading, "上货等待区2_", LOADING_PLACES_2, "叉车上货等待区"))
    refs.fields["_叉车上货等待区拐点"] = loading.add(spot("拐点", CORNER)).path
    manager = loading.add(Obj("叉车上货队列管理", (420, 0, 620), components=[
        component("叉车上货队列管理"), shape("box", (40, 50, 40), FORKLIFT, (0, 25, 0)),
        label("Loading", 24, "#333333")]))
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
