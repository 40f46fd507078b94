"""The management area around its camera (-1040, -1020): the office with the clerk, the
cabinet and the desk, the patroller who walks to production line 1 and back, the front desk
with its visitors and door, the chocolate shop, the pond between them, and the three
decorations with their lock signs (a tap on a lock offers the decoration).

The staff have arms ("左手", "右手") beside the head ("头"), which their animator assets move.
"""

from mapkit import (CONCRETE, FLOOR, LOCK, PLUS, SKIN, SPOT, WATER, WOOD, Obj, Part, animator,
                    component, family, figure, lock_sign, mover, name_plate, shape, spot)

FILE = "management"

OFFICE = (-1150, 0, -700)
DESK = (-1150, 0, -700)
DESK_SPOT = (-1150, 0, -770)
CABINET = (-1360, 0, -560)
CABINET_SPOT = (-1320, 0, -600)
PATROLLER_OFFICE_SPOT = (-1000, 0, -620)
FRONT_DESK = (-1000, 0, -1300)
SHOP = (-1380, 0, -1250)
VISITOR_X = [-1060, -1000, -940]
# What the sign of a building not yet decorated offers: its own name plate names the building.
DECORATE = "Decorate"
DESK_Z = -1360
DOOR_Z = -1620
POND = (-1400, 0, -1020)
# Where the arms hang at rest, relative to the figure; the animator assets start from here.
LEFT_HAND = (-19, 34, 0)
RIGHT_HAND = (19, 34, 0)


def staff(name, pos, body, components=(), rot=None, active=True, hat=None):
    """A figure of the office and the front desk, with arms."""
    person = figure(name, pos, body, components, rot, active, hat)
    for hand, offset in (("左手", LEFT_HAND), ("右手", RIGHT_HAND)):
        person.add(Part(hand, offset, components=[shape("capsule", (10, 30, 10), SKIN)]))
    return person


def pond():
    """A little pond whose ripples drift."""
    rim = Obj("水池", POND, components=[shape("box", (180, 12, 120), CONCRETE, (0, 6, 0))])
    rim.add(Part("水面", (0, 13, 0), components=[
        component("UVScroll", SpeedX=0.05, SpeedY=0.2), shape("box", (160, 2, 100), WATER,
                                                              pattern="waves")]))
    return rim


def decoration(name, pos, colour, size):
    deco = Obj(name, pos, active=False, components=[shape("box", (size, 4, size), colour, (0, 2, 0),
                                                          "checker")])
    for i, (dx, dz) in enumerate(((-size / 2 + 20, -size / 2 + 20), (size / 2 - 20, size / 2 - 20))):
        plant = deco.add(Part(f"盆栽{i + 1}", (dx, 0, dz), components=[
            shape("cylinder", (20, 24, 20), "#a1887f", (0, 12, 0))]))
        plant.add(Part("叶", (0, 40, 0), components=[shape("sphere", (36, 36, 36), PLUS)]))
    return deco


def build(refs, patroller_line_spot):
    root = family("管理区", [component("功能区域", 区域类型="管理区")])

    office = root.add(Obj("办公室", OFFICE, components=[
        shape("box", (520, 4, 400), FLOOR, (0, 2, 0))]))
    office.add(name_plate("Office", 5, 48, flat=True))
    office.add(Obj("办公桌", DESK, components=[shape("box", (110, 40, 60), WOOD, (0, 20, 0))]))
    office.add(Obj("书架", CABINET, components=[shape("box", (60, 110, 40), "#6d4c41", (0, 55, 0))]))
    desk_spot = office.add(spot("办公桌点", DESK_SPOT))
    cabinet_spot = office.add(spot("书架点", CABINET_SPOT, rot=(0, -45, 0)))
    clerk = office.add(Obj("办公室文员", DESK_SPOT))
    typing = clerk.add(staff("文员打字", DESK_SPOT, "#2980b9", [
        animator("Animations/文员", "打字")]))
    walking = clerk.add(staff("文员移动", DESK_SPOT, "#2980b9", [
        mover(), animator("Animations/文员")], active=False))
    walking.components.insert(0, component("文员移动", 办公室文员根节点=clerk.path,
                                           书架=cabinet_spot.path, 办公桌=desk_spot.path))
    clerk.components.append(component("办公室文员", 文员打字=typing.name, 文员移动=walking.name))
    refs.characters.extend([typing.path, walking.path])
    refs.fields["_办公室装饰"] = office.add(decoration("办公室装饰", OFFICE, "#ffe0b2", 300)).path
    refs.fields["_办公室锁"] = root.add(lock_sign("办公室锁", (-1150, 0, -560), DECORATE, 5)).path

    office_spot = office.add(spot("巡逻员办公室点", PATROLLER_OFFICE_SPOT, rot=(0, 180, 0)))
    patroller = root.add(staff("办公室生产线巡逻员", PATROLLER_OFFICE_SPOT, "#34495e", [
        component("办公室生产线巡逻员", 办公室目标=office_spot.path, 生产线目标=patroller_line_spot),
        mover(), animator("Animations/巡逻员")], hat="#f1c40f"))
    refs.characters.append(patroller.path)

    front = root.add(Obj("前台", FRONT_DESK, components=[
        shape("box", (420, 4, 420), "#f3e5ab", (0, 2, 0))]))
    front.add(name_plate("Front Desk", 5, 48, flat=True))
    front.add(Obj("前台桌", (FRONT_DESK[0], 0, DESK_Z - 50), components=[
        shape("box", (200, 44, 40), "#c98b5e", (0, 22, 0))]))
    front.add(Obj("门", (FRONT_DESK[0], 0, DOOR_Z - 40), components=[
        shape("box", (120, 100, 10), WOOD, (0, 50, 0))]))
    visitors = []
    for i, x in enumerate(VISITOR_X, start=1):
        desk = front.add(spot(f"前台点{i}", (x, 0, DESK_Z)))
        door = front.add(spot(f"门口{i}", (x, 0, DOOR_Z)))
        visitors.append(front.add(staff(f"前台流动人员{i}", (x, 0, DOOR_Z), "#e84393", [
            component("前台流动人员", 前台=desk.path, 门口=door.path), mover(),
            animator("Animations/前台流动人员")], active=False)))
    front.add(Obj("前台流动人员控制", (FRONT_DESK[0], 0, DOOR_Z), components=[
        component("前台流动人员控制", 出生点1=front.path + "/门口2", 客人列表=[v.path for v in visitors]),
        shape("box", (20, 20, 20), SPOT, (0, 10, 0))]))
    refs.characters.extend(v.path for v in visitors)
    refs.fields["_前台装饰"] = front.add(decoration("前台装饰", FRONT_DESK, "#d1c4e9", 320)).path
    refs.fields["_前台锁"] = root.add(lock_sign("前台锁", (-1000, 0, -1140), DECORATE, 6)).path

    root.add(pond())

    shop = root.add(Obj("巧克力店", SHOP, components=[
        shape("box", (200, 120, 160), "#8d6e63", (0, 60, 0))]))
    shop.add(name_plate("Chocolate Shop", 175, 48))
    shop.add(Part("招牌", (0, 130, 80), components=[shape("box", (160, 30, 6), LOCK)]))
    refs.fields["_巧克力店装饰"] = shop.add(decoration("巧克力店装饰", (SHOP[0], 0, SHOP[2] - 150),
                                                       "#ffccbc", 200)).path
    refs.fields["_巧克力店锁"] = root.add(lock_sign("巧克力店锁", (SHOP[0], 0, SHOP[2] - 120),
                                                   DECORATE, 7)).path
    return [root]
