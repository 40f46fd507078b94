"""The trucks and their circuit: six trucks in the garage between the drying yard and plot 3,
the loading road out of its north door to the end of the loading row, the waiting places in a
straight row west from there to the loading point north of the warehouse, the delivery road
north to the turn of the delivery queue, the delivery places in a row leading to the barrier
and the delivery point (which the delivery camera (240, 2380) frames), and the return road back
down between the loading row's end and plot 3 into the garage. The tutorial's fake truck
waits, hidden, at delivery place 0.

A truck's depot is its bay inside the garage, and the return road ends inside it too: the
garage's walls hide the step from the road's end to the bay. The loading row holds a place for
every truck, so none waits on another's spot; places stand a truck's length and more apart, and
the row is straight, so that a truck sent along it from its end drives down the row. Trucks stop
within 30 of a waypoint, so consecutive waypoints are more than 30 apart.
"""

from mapkit import (LOCK, ROAD_MARK, SIGN, SPOT, STEEL, TRUCK_BOX, TRUCK_CAB, Obj, Part, animator,
                    component, family, mover, name_plate, paths, shape, spot)

FILE = "trucks"

TRUCKS = 6
# A truck is 127 long.
PLACE_SPACING = 160
GARAGE = (150, 0, 1250)
GARAGE_SIZE = (460, 120, 170)
# Facing the door in the north wall.
DEPOT = [(-40 + 74 * i, 0, 1240) for i in range(TRUCKS)]
LOADING_POINT = (-1000, 0, 1850)
LOADING_PLACES = [(LOADING_POINT[0] + PLACE_SPACING * (i + 1), 0, 1850) for i in range(TRUCKS)]
LOADING_ROAD_END = (LOADING_PLACES[-1][0] + PLACE_SPACING, 0, 1850)
# Out of the door and up to the end of the row.
LOADING_ROAD = [(LOADING_ROAD_END[0], 0, 1450), LOADING_ROAD_END]
DELIVERY_PLACES = [(20 - PLACE_SPACING * i, 0, 2380) for i in range(4)]
# West round the loading point, north, and east to the queue's turn.
DELIVERY_ROAD = [(-1180, 0, 1930), (-1100, 0, 2280), (DELIVERY_PLACES[-1][0] - PLACE_SPACING, 0, 2380)]
BARRIER_GAP = (190, 0, 2380)
DELIVERY_POINT = (300, 0, 2380)
# Round the east of the delivery point, down between the loading row's end and plot 3, and in at
# the garage's door; with the rest of the circuit and its waits, about a minute at the first
# truck speed.
RETURN_ROAD = [(410, 0, 2290), (270, 0, 2150), (270, 0, 1450), (270, 0, 1240)]
# No truck patrols: the points wait inside the garage.
PATROL = [(0, 0, 1220), (150, 0, 1220), (300, 0, 1220)]
# Where the roads meet the garage's door: trucks go out on the west lane, in on the east one.
DOOR_Y = GARAGE[2] + GARAGE_SIZE[2] / 2 + 40
DOOR_OUT = (LOADING_ROAD_END[0], 0, DOOR_Y)
DOOR_IN = (RETURN_ROAD[-1][0], 0, DOOR_Y)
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


def garage(root):
    """The trucks' shed: walls and a roof that hide the trucks parked inside, a door facing the
    loading road, and the name over it."""
    w, h, d = GARAGE_SIZE
    shed = root.add(Obj("车库", GARAGE, components=[shape("box", (w, h, d), "#9e9e9e", (0, h / 2, 0))]))
    shed.add(Part("屋顶", (0, h, 0), components=[shape("box", (w + 20, 10, d + 20), "#b0413e",
                                                         (0, 5, 0), "stripes")]))
    shed.add(Part("门", (60, 0, d / 2 + 1), components=[shape("box", (220, 90, 2), "#424242",
                                                               (0, 45, 0))]))
    shed.add(name_plate("Garage", h + 40, 48))
    return shed


def build(refs):
    root = family("货车", [component("功能区域", 区域类型="生产区")])
    shed = garage(root)
    refs.fields["货车列表"] = paths(
        shed.add(truck(f"货车{n}", pos, {"序号": n}))
        for n, pos in enumerate(DEPOT, start=1))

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
    point.add(name_plate("Loading", 40, 48))
    refs.fields["_货车装货点"] = point.path
    refs.fields["货车装货点列表"] = [point.path]
    refs.fields["货车装货等待区列表"] = paths(
        loading.add(Obj(f"装货等待区{i}", pos, components=[
            component("货车装货等待区"), shape("box", (70, 2, 110), SPOT, (0, 1, 0), "dashes")]))
        for i, pos in enumerate(LOADING_PLACES))
    manager = loading.add(Obj("货车装货队列管理", (LOADING_POINT[0], 0, LOADING_POINT[2] + 110), components=[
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
    refs.fields["_货车交付点"] = delivery_point.path
    # Through the barrier, ending at the delivery point itself.
    refs.fields["货车交付点路径"] = [barrier_gap.path, delivery_point.path]
    return [root]
