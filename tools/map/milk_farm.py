"""The milk farm south-east of the plots, where the management-area opening looks (1090, -450):
the barn with its two cow groups, their plus signs, the milk pipe, two farm workers and the
milk tanker, all hidden with the farm until the management area reaches level 2; the farm's
lock sign; and the tanker's two paths to the mixer and back (it stops within 20 of each).
"""

from mapkit import (MACHINE, MILK, PLUS, SIGN, WATER, Obj, Part, component, family, figure,
                    lock_sign, mover, name_plate, shape, spot)

FILE = "milk_farm"

FARM = (1090, 0, -450)
TANKER_START = (880, 0, -560)
FILLING_FACING = (960, 0, -560)
DELIVERY_PATH = [(600, 0, -560), (100, 0, -520), (-250, 0, -330), (-420, 0, -200)]
RETURN_PATH = [(-250, 0, -460), (100, 0, -640), (600, 0, -640), (880, 0, -560)]


def cow(name, pos):
    c = Obj(name, pos, active=False, components=[shape("box", (60, 36, 30), MILK, (0, 34, 0),
                                                       "checker")])
    c.add(Part("头", (38, 44, 0), components=[shape("box", (20, 20, 18), MILK)]))
    return c


def build(refs):
    root = family("奶场", [component("功能区域", 区域类型="管理区")])
    farm = root.add(Obj("牛奶厂", FARM, active=False, components=[
        shape("box", (240, 4, 200), "#c5e1a5", (0, 2, 0))]))
    farm.add(Part("牛棚", (70, 0, 60), components=[shape("box", (100, 90, 80), MACHINE, (0, 45, 0))]))
    farm.add(Part("屋顶", (70, 95, 60), components=[shape("cone", (120, 40, 100), "#7f2a1f")]))
    groups = []
    for n, dz in ((1, -50), (2, 40)):
        group = farm.add(Obj(f"牛群{n}", (FARM[0], 0, FARM[2] + dz)))
        cows = [group.add(cow(f"牛{i + 1}", (FARM[0] - 80 + 70 * i, 0, FARM[2] + dz)))
                for i in range(3)]
        groups.append([f"{group.name}/{c.name}" for c in cows])
        plus = farm.add(Obj(f"解锁{n}", (FARM[0] - 10, 0, FARM[2] + dz), components=[
            component("奶场加号", 锁头="锁头"), shape("box", (50, 14, 14), PLUS, (0, 70, 0)),
            component("EventTrigger", target="/UI_Game", op="显示解锁界面", arg=n)]))
        head = plus.add(Part("锁头", (0, 70, 0), components=[shape("box", (14, 50, 14), PLUS)]))
        head.add(name_plate(f"Cows {n}", 45, 24))
    pipe = farm.add(Obj("管道", (FARM[0] - 130, 0, FARM[2]), active=False, components=[
        shape("cylinder", (16, 60, 16), WATER, (0, 30, 0))]))
    farm.components.insert(0, component("奶场", _unlockOne="解锁1", _unlockTwo="解锁2",
                                        _奶厂管道=pipe.name, cowsOne=groups[0], cowsTwo=groups[1]))
    for i, dz in enumerate((-80, 80)):
        worker = farm.add(figure(f"奶厂工人{i + 1}", (FARM[0] + 110, 0, FARM[2] + dz), "#7f8c8d",
                                 [component("奶厂工人")], hat="#ffffff"))
        refs.characters.append(worker.path)

    paths_root = root.add(Obj("奶罐车路径"))
    delivery = [paths_root.add(spot(f"送奶{i + 1}", p)) for i, p in enumerate(DELIVERY_PATH)]
    back = [paths_root.add(spot(f"返回{i + 1}", p)) for i, p in enumerate(RETURN_PATH)]
    refs.fields["_奶罐车送奶路径"] = [p.path for p in delivery]
    refs.fields["_奶罐返回路径"] = [p.path for p in back]
    refs.fields["_奶罐车装奶朝向"] = paths_root.add(spot("装奶朝向", FILLING_FACING)).path

    tanker = farm.add(Obj("奶罐车", TANKER_START, rot=(0, -90, 0), components=[
        component("奶罐车", speed=50, smoke="烟"), mover(),
        shape("box", (50, 44, 36), "#ecf0f1", (0, 28, 40))]))
    tanker.add(Part("奶罐", (0, 36, -20), rot=(90, 0, 0), components=[shape("capsule", (44, 90, 44), WATER)]))
    tanker.add(Part("烟", (0, 70, 50), active=False, components=[
        shape("sphere", (20, 20, 20), "#bdbdbd")]))

    refs.fields["_牛奶厂"] = farm.path
    refs.fields["_牛奶厂位置"] = root.add(Obj("牛奶厂位置", FARM, components=[
        shape("cylinder", (30, 2, 30), SIGN, (0, 1, 0))])).path
    refs.fields["_牛奶厂锁"] = root.add(lock_sign("牛奶厂锁", FARM, "Management Lv.2")).path
    return [root]
