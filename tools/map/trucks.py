"""The trucks and their circuit: six trucks in the depot north of the drying yard, the loading
road to the end of the loading queue, the waiting places in a row east of the loading point,
the delivery road to the turn of the delivery queue, the delivery places in a row leading to
the barrier and the delivery point (which the delivery camera (240, 2380) frames), and the
return road to the depot. The tutorial's fake truck waits, hidden, at delivery place 0.

Trucks stop within 30 of a waypoint, so consecutive waypoints are more than 30 apart.
"""

from mapkit import (LOCK, ROAD_MARK, SIGN, SPOT, STEEL, TRUCK_BOX, TRUCK_CAB, Obj, Part, animator,
                    component, family, mover, name_plate, paths, shape, spot)

FILE = "trucks"

DEPOT_Z = 880
DEPOT = [(-240 + 80 * i, 0, DEPOT_Z) for i in range(6)]
LOADING_ROAD = [(40, 0, 1300), (60, 0, 1700)]
LOADING_POINT = (-450, 0, 1700)
LOADING_PLACES = [(-350 + 100 * i, 0, 1700) for i in range(4)]
DELIVERY_ROAD = [(-450, 0, 1950), (-400, 0, 2200), (-340, 0, 2380)]
DELIVERY_PLACES = [(80 - 100 * i, 0, 2380) for i in range(4)]
BARRIER_GAP = (190, 0, 2380)
DELIVERY_POINT = (300, 0, 2380)
# Round the east side of the delivery area and down past the loading road: with the rest of the
# circuit and its waits, about a minute at the first truck speed.
RETURN_ROAD = [(440, 0, 2300), (480, 0, 2000), (300, 0, 1700), (220, 0, 1400), (130, 0, 1150),
               (60, 0, 960)]
PATROL = [(-280, 0, 1150), (0, 0, 1180), (220, 0, 1150)]
FAKE_LOAD = 50
WAITING_FOR_DELIVERY = 14  # 货车状态.等待交货


def truck(name, pos, fields, active=True, rot=None):
    t = Obj(name, pos, rot, active, [component("货车", **fields), mover(),
                                      shape("box", (56, 50, 40), TRUCK_CAB, (0, 30, 42))])
    t.add(Part("货箱", (0, 0, -20), components=[
        shape("box", (60, 60, 90), TRUCK_BOX, (0, 40, 0))]))
    for i, (dx, dz) in enumerate(((-30, 40), (30, 40), (-30, -40), (30, -40))):
        t.add(Part(f"轮{i + 1}", (dx, 10, dz), components=[shape("cylinder", (20, 8, 20), "#222222")]))
    return t


def road(parent, name, points):
    return [parent.add(spot(f"{name}{i + 1}", pos, colour=ROAD_MARK)) for i, pos in enumerate(points)]


def build(refs):
    root = family("货车", [component("功能区域", 区域类型="生产区")])
    depot = root.add(Obj("车库", (-40, 0, DEPOT_Z), components=[
        shape("box", (520, 2, 140), "#a5a5a5", (0, 1, 0), "dashes")]))
    refs.fields["货车列表"] = paths(
        depot.add(truck(f"货车{n}", pos, {"序号": n})) for n, pos in enumerate(DEPOT, start=1))

    roads = root.add(Obj("道路"))
    refs.fields["货车装货路径"] = paths(road(roads, "装货路径", LOADING_ROAD))
    refs.fields["货车交付路径"] = paths(road(roads, "交付路径", DELIVERY_ROAD))
    barrier_gap = roads.add(spot("起落杆口", BARRIER_GAP, colour=ROAD_MARK))
    refs.fields["货车交付完成路径"] = paths(road(roads, "交付完成路径", RETURN_ROAD))
    refs.fields["货车巡逻点列表"] = paths(road(roads, "巡逻点", PATROL))

    loading = root.add(Obj("装货区"))
    point = loading.add(Obj("货车装货点", LOADING_POINT, components=[
        component("货车装货点", 仓库机器人="/仓库/仓库机器人"),
        shape("box", (90, 6, 110), STEEL, (0, 3, 0), "checker")]))
    point.add(name_plate("Loading", 40, 26))
    refs.fields["_货车装货点"] = point.path
    refs.fields["货车装货点列表"] = [point.path]
    refs.fields["货车装货等待区列表"] = paths(
        loading.add(Obj(f"装货等待区{i}", pos, components=[
            component("货车装货等待区"), shape("box", (70, 2, 110), SPOT, (0, 1, 0), "dashes")]))
        for i, pos in enumerate(LOADING_PLACES))
    manager = loading.add(Obj("货车装货队列管理", (-450, 0, 1810), components=[
        component("货车装货队列管理", 货车装货点=point.path),
        shape("box", (40, 50, 40), TRUCK_CAB, (0, 25, 0))]))
    refs.fields["_货车装货队列管理"] = manager.path

    delivery = root.add(Obj("交付区"))
    refs.fields["货车交付等待区列表"] = paths(
        delivery.add(Obj(f"交付等待区{i}", pos, components=[
            component("货车交付等待区"), shape("box", (110, 2, 70), SPOT, (0, 1, 0), "dashes")]))
        for i, pos in enumerate(DELIVERY_PLACES))
    barrier = delivery.add(Obj("起落杆", (190, 0, 2440), components=[
        component("起落杆"), animator("Animations/起落杆"),
        shape("box", (16, 50, 16), SIGN, (0, 25, 0))]))
    barrier.add(Part("杆", (0, 45, -60), components=[shape("box", (8, 8, 120), LOCK, pattern="stripes")]))
    fake = delivery.add(truck("假货车", DELIVERY_PLACES[0], {
        "序号": 0, "是假车": True, "state": WAITING_FOR_DELIVERY, "当前货物量": FAKE_LOAD},
        active=False, rot=(0, 90, 0)))
    delivery_point = delivery.add(Obj("货车交付点", DELIVERY_POINT, components=[
        component("货车交付点", 起落杆=barrier.path, 结算特效="Prefab/结算特效",
                  加钱特效="Prefab/加钱特效", 货车假=fake.path),
        shape("box", (120, 6, 120), "#f1c40f", (0, 3, 0), "checker")]))
    delivery_point.add(name_plate("Delivery", 40))
    refs.fields["_货车交付点"] = delivery_point.path
    # Through the barrier, ending at the delivery point itself.
    refs.fields["货车交付点路径"] = [barrier_gap.path, delivery_point.path]
    return [root]
