"""The drying yard, west of the forklifts' unloading point: the yard with its drying point, the
drying worker, the bean turner and its patrol, the shelf with the shelf worker, the drying
carrier that takes boxes to the production lines, and the two battery packs with their plus
signs. Pack 1 brings the blowers; pack 2 brings the robot arm that replaces the carrier.

Workers stop within 60 of their spots (the bean turner within 50). The drying worker and the
carrier walk 120 units a second and the shelf worker 100, so that the yard passes a box every
4 s or so, faster than the forklifts can bring them at any level.
"""

from mapkit import (BATTERY, CARGO, DRYING, PLUS, SPOT, STEEL, WOOD, Obj, Part, animator,
                    component, family, figure, mover, name_plate, plus_sign, shape, spot)

FILE = "drying_yard"

YARD = (-320, 0, 300)
DRYING_POINT = (-380, 0, 300)  # between the pick-up spot and the shelf
WORKER_WAIT = (-160, 0, 150)
WORKER_PICK_UP = (-130, 0, 300)
SHELF = (-610, 0, 300)
SHELF_WORKER_WAIT = (-470, 0, 160)
CARRIER_PICK_UP = (-670, 0, 380)
CARRIER_DROP = (-850, 0, 540)  # before the starts of the three lines
TURNER_PATROL = [(-460, 0, 170), (-200, 0, 170), (-200, 0, 440), (-460, 0, 440)]
BATTERY_1 = (-320, 0, 560)
BATTERY_2 = (-720, 0, 170)
ARM = (-720, 0, 420)


def build(refs):
    root = family("晾晒场", [component("功能区域", 区域类型="生产区")])
    yard = root.add(Obj("场地", YARD, components=[
        component("晾晒场"), shape("box", (440, 4, 400), DRYING, (0, 2, 0), "stripes")]))
    for i, (dx, dz) in enumerate(((-120, -90), (120, -90), (-120, 110), (120, 110))):
        yard.add(Part(f"豆堆{i + 1}", (dx, 0, dz), components=[
            shape("sphere", (90, 16, 70), CARGO, (0, 6, 0))]))

    drying_point = root.add(Obj("晾晒卸货点", DRYING_POINT, components=[
        component("晾晒卸货点"), shape("box", (70, 10, 70), "#b5651d", (0, 5, 0), "checker")]))
    refs.fields["_晾晒工人卸货点"] = drying_point.path

    spots = root.add(Obj("点位"))
    refs.fields["_晾晒工人等候点"] = spots.add(spot("晾晒工人等候点", WORKER_WAIT)).path
    refs.fields["_晾晒工人搬货点"] = spots.add(spot("晾晒工人搬货点", WORKER_PICK_UP)).path
    refs.fields["_上架工人等候点"] = spots.add(spot("上架工人等候点", SHELF_WORKER_WAIT)).path
    carrier_pick_up = spots.add(spot("搬货点", CARRIER_PICK_UP))
    carrier_drop = spots.add(spot("送货点", CARRIER_DROP))
    turner_path = [spots.add(spot(f"翻豆点{i + 1}", pos)) for i, pos in enumerate(TURNER_PATROL)]

    worker = root.add(figure("晾晒工", WORKER_WAIT, "#27ae60", [
        component("晾晒工", 移动速度=60), mover(), animator("Animations/晾晒工")], hat="#f5deb3"))
    refs.fields["_晾晒工"] = worker.path
    turner = root.add(figure("晾晒场翻豆工", TURNER_PATROL[0], "#16a085", [
        component("晾晒场翻豆工", 翻豆工巡逻路径=[p.path for p in turner_path]), mover(),
        animator("Animations/晾晒场翻豆工")], hat="#f5deb3"))
    turner.add(Part("耙子", (18, 30, 10), components=[shape("box", (4, 60, 4), WOOD)]))

    shelf = root.add(Obj("货架", SHELF, components=[
        component("货架"), shape("box", (60, 80, 160), WOOD, (0, 40, 0))]))
    shelf.add(name_plate("Shelf", 105, 48))
    for i in range(3):
        shelf.add(Part(f"层{i + 1}", (0, 20 + 25 * i, 0), components=[
            shape("box", (64, 4, 164), "#6d4c41")]))
    refs.fields["_货架"] = shelf.path
    shelf_worker = root.add(figure("上架工", SHELF_WORKER_WAIT, "#8e44ad", [
        component("上架工", 移动速度=50), mover(), animator("Animations/上架工")]))
    refs.fields["_上架工"] = shelf_worker.path

    carrier = root.add(figure("晾晒搬运工人", CARRIER_PICK_UP, "#d35400", [
        component("晾晒搬运工人", 移动速度=60, 搬货点=carrier_pick_up.path,
                  送货点=carrier_drop.path), mover(), animator("Animations/晾晒搬运工人")]))
    refs.fields["_晾晒搬运工人"] = carrier.path

    pack_1 = root.add(Obj("电池组1", BATTERY_1, active=False, components=[
        shape("box", (140, 50, 60), BATTERY, (0, 25, 0))]))
    pack_1.add(name_plate("Battery 1", 110, 48))
    for i, dx in enumerate((-50, 50)):
        blower = pack_1.add(Part(f"风机{i + 1}", (dx, 50, 0), components=[
            shape("cylinder", (14, 30, 14), STEEL, (0, 15, 0))]))
        blower.add(Part("刀片", (0, 32, 0), components=[
            component("刀片"), shape("cylinder", (54, 3, 54), "#ecf0f1", pattern="stripes")]))
    refs.fields["_电池组1"] = pack_1.path
    refs.fields["_电池组1加号"] = root.add(plus_sign("电池组1加号", BATTERY_1, 3)).path

    pack_2 = root.add(Obj("电池组2", BATTERY_2, active=False, components=[
        shape("box", (140, 50, 60), BATTERY, (0, 25, 0))]))
    pack_2.add(name_plate("Battery 2", 75, 48))
    arm = pack_2.add(Obj("机械臂", ARM, components=[
        component("机械臂"), animator("Animations/机械臂"),
        shape("cylinder", (60, 30, 60), STEEL, (0, 15, 0))]))
    arm.add(Part("刀片", (0, 32, 0), components=[
        component("刀片"), shape("cylinder", (50, 4, 50), PLUS, pattern="stripes")]))
    arm.add(Part("臂", (0, 60, 40), components=[shape("box", (16, 16, 110), "#f39c12")]))
    refs.fields["_机械臂"] = arm.path
    refs.fields["_电池组2"] = pack_2.path
    refs.fields["_电池组2加号"] = root.add(plus_sign("电池组2加号", BATTERY_2, 4)).path

    for person in (worker, carrier):  # the box each carries, under the ground until lifted
        person.add(Part("箱子", (0, -40, 0), components=[shape("box", (26, 20, 26), CARGO)]))
    for person in (worker, turner, shelf_worker, carrier):
        refs.characters.append(person.path)
    return [root]
