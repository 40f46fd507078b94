"""The milk farm south-east of the plots, where the management-area opening looks (1090, -450):
a fenced paddock with the barn and its silo under the farm's name, the two cow groups and their
plus signs, the milk pipe, two farm workers and the milk tanker, all hidden with the farm until
the management area reaches level 2; the farm's lock sign; and the tanker's two paths to the
mixer and back (it stops within 20 of each), south of the forklifts' loading row.
"""

from mapkit import (MACHINE, MILK, PLUS, SIGN, WATER, WOOD, Obj, Part, component, family, figure,
                    lock_sign, mover, name_plate, shape, spot)

FILE = "milk_farm"

FARM = (1090, 0, -450)
FARM_SIZE = (300, 240)
TANKER_START = (880, 0, -560)
FILLING_FACING = (960, 0, -560)
DELIVERY_PATH = [(700, 0, -900), (100, 0, -960), (-250, 0, -560), (-420, 0, -200)]
RETURN_PATH = [(-300, 0, -700), (100, 0, -1060), (760, 0, -1000), (880, 0, -560)]
COW_PATCH = "#2b2b2b"
COW_NOSE = "#f4a6b0"


def cow(name, pos, facing):
    """A black-and-white cow on four legs: patches on its back and flanks, a head with ears,
    horns and a pink muzzle, and a tail; `facing` is 1 for east, -1 for west."""
    c = Obj(name, pos, rot=(0, 90 * facing, 0), active=False,
            components=[shape("box", (28, 26, 52), MILK, (0, 36, 0))])
    for i, (dx, dy, dz, w, h, d) in enumerate(((0, 49.5, 4, 18, 1, 20), (14.5, 38, -10, 1, 14, 16),
                                               (-14.5, 34, 10, 1, 12, 14))):
        c.add(Part(f"斑{i + 1}", (dx, dy, dz), components=[shape("box", (w, h, d), COW_PATCH)]))
    for i, (dx, dz) in enumerate(((-9, 19), (9, 19), (-9, -19), (9, -19))):
        c.add(Part(f"腿{i + 1}", (dx, 12, dz), components=[shape("box", (7, 24, 7), MILK)]))
    head = c.add(Part("头", (0, 48, 34), components=[shape("box", (20, 20, 20), MILK)]))
    head.add(Part("嘴", (0, -5, 11), components=[shape("box", (16, 10, 5), COW_NOSE)]))
    for i, dx in enumerate((-13, 13)):
        head.add(Part(f"耳{i + 1}", (dx, 5, -4), components=[shape("box", (8, 5, 4), COW_PATCH)]))
        head.add(Part(f"角{i + 1}", (dx * 0.6, 14, -2), components=[
            shape("cone", (5, 9, 5), "#f5e6c8")]))
    c.add(Part("尾", (0, 32, -28), components=[shape("box", (3, 22, 3), COW_PATCH)]))
    return c


def paddock(farm):
    """The fence round the farm's floor, in rails between posts."""
    w, d = FARM_SIZE
    for i, (dx, dz, sx, sz) in enumerate(((0, d / 2, w, 4), (0, -d / 2, w, 4),
                                          (w / 2, 0, 4, d), (-w / 2, 0, 4, d))):
        farm.add(Part(f"围栏{i + 1}", (dx, 0, dz), components=[
            shape("box", (sx, 6, sz), WOOD, (0, 16, 0)), shape("box", (sx, 6, sz), WOOD, (0, 6, 0))]))


def build(refs):
    root = family("奶场", [component("功能区域", 区域类型="管理区")])
    farm = root.add(Obj("牛奶厂", FARM, active=False, components=[
        shape("box", (FARM_SIZE[0], 4, FARM_SIZE[1]), "#c5e1a5", (0, 2, 0), "grass")]))
    paddock(farm)
    barn = farm.add(Part("牛棚", (100, 0, 75), components=[
        shape("box", (90, 80, 80), MACHINE, (0, 40, 0))]))
    barn.add(Part("屋顶", (0, 80, 0), components=[shape("cone", (110, 44, 100), "#7f2a1f")]))
    barn.add(Part("门", (-46, 0, 0), components=[shape("box", (2, 50, 40), "#f5f5f5", (0, 25, 0))]))
    farm.add(Part("筒仓", (150, 0, -30), components=[
        shape("cylinder", (40, 120, 40), "#cfd8dc", (0, 60, 0))]))
    farm.add(name_plate("Milk Farm", 170, 48))
    groups = []
    for n, dz in ((1, -60), (2, 30)):
        group = farm.add(Obj(f"牛群{n}", (FARM[0], 0, FARM[2] + dz)))
        # Each group grazes facing one way, the first east and the second west.
        cows = [group.add(cow(f"牛{i + 1}", (FARM[0] - 135 + 75 * i, 0, FARM[2] + dz + 12 * (i % 2)),
                              1 if n == 1 else -1))
                for i in range(3)]
        groups.append([f"{group.name}/{c.name}" for c in cows])
        plus = farm.add(Obj(f"解锁{n}", (FARM[0] - 45, 0, FARM[2] + dz), components=[
            component("奶场加号", 锁头="锁头"), shape("box", (50, 14, 14), PLUS, (0, 70, 0)),
            component("EventTrigger", target="/UI_Game", op="显示解锁界面", arg=n)]))
        head = plus.add(Part("锁头", (0, 70, 0), components=[shape("box", (14, 50, 14), PLUS)]))
        head.add(name_plate(f"Cows {n}", 45, 48))
    pipe = farm.add(Obj("管道", (FARM[0] - 165, 0, FARM[2]), active=False, components=[
        shape("cylinder", (16, 60, 16), WATER, (0, 30, 0))]))
    farm.components.insert(0, component("奶场", _unlockOne="解锁1", _unlockTwo="解锁2",
                                        _奶厂管道=pipe.name, cowsOne=groups[0], cowsTwo=groups[1]))
    for i, (dx, dz) in enumerate(((80, -90), (100, -20))):
        worker = farm.add(figure(f"奶厂工人{i + 1}", (FARM[0] + dx, 0, FARM[2] + dz), "#7f8c8d",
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
