"""The three production lines north of the drying yard, each with its line-end pile, the worker
beside it and the line robot that carries the pile to the warehouse; the bodies and lock signs
of lines 2 and 3, the open-line display, the mixer and the milk-chocolate line.

A conveyor run starts at the south end of its line (z = LINE_START) and ends at LINE_END;
its template names the line-end pile "巧克力堆放点<n>", which must stay a unique name.
"""

from mapkit import (BELT, CHOCOLATE, MACHINE, MILK_CHOCOLATE, PLUS, STEEL, Obj, Part, animator,
                    component, family, figure, lock_sign, markers, mover, shape, spot)

FILE = "production_lines"

LINE_X = [-1000, -850, -700]
LINE_START = 600
LINE_END = 1100
PILE_Z = 1160
ROBOT_WAIT_Z = 1230
PATROLLER_SPOT = (-1080, 0, 620)
MIXER = (-420, 0, -80)
MILK_LINE = (-800, 0, -40)
MARKERS = 6


def belt_scroll():
    """The belt's stripes move towards the line end (+z): the texture's v grows along +z, so
    its offset must fall."""
    return component("UVScroll", SpeedX=0, SpeedY=1, Direction=-1)


def pile_name(n):
    return f"巧克力堆放点{n}"


def line(root, n, x, warehouse_paths):
    """A line body (always shown for line 1) with its pile, worker and robot inside."""
    length = LINE_END - LINE_START
    body = root.add(Obj(f"生产线{n}", (x, 0, (LINE_START + LINE_END) / 2), components=[
        shape("box", (70, 20, length), BELT, (0, 10, 0), "stripes"), belt_scroll()]))
    body.add(Part("机头", (0, 0, -length / 2 - 30), components=[
        shape("box", (100, 80, 60), MACHINE, (0, 40, 0))]))
    worker = body.add(figure(f"工人{n}", (x + 55, 0, PILE_Z), "#c0392b", [
        animator("Animations/生产线工人")], rot=(0, -90, 0), hat="#ffffff"))
    pile = body.add(Obj(pile_name(n), (x, 0, PILE_Z), components=[
        shape("box", (60, 4, 60), STEEL, (0, 2, 0))]))
    pile.components.insert(0, component(
        "巧克力堆放点", 管理的工人=worker.path, list=markers(pile, MARKERS, (40, 16, 40), CHOCOLATE,
                                                        (0, 18, 0), base=(0, 4, 0)), 堆放点标识=n))
    wait = body.add(spot("机器人等候点", (x, 0, ROBOT_WAIT_Z)))
    robot = body.add(Obj("生产线机器人", (x, 0, ROBOT_WAIT_Z), components=[
        shape("box", (50, 30, 50), "#95a5a6", (0, 20, 0)), mover()]))
    robot.components.insert(0, component(
        "生产线机器人", 负责的巧克力堆放点=pile.path, 机器人等候点=wait.path,
        机器人卸货点=warehouse_paths["drop"][n - 1], 卸货巧克力堆放点=warehouse_paths["piles"][n - 1],
        移动速度=30, list=markers(robot, MARKERS, (30, 12, 30), CHOCOLATE, (0, 14, 0), "货",
                                      (0, 36, 0))))
    robot.add(Part("灯", (0, 30, 28), components=[shape("sphere", (14, 14, 14), PLUS)]))
    return body, worker, pile, robot


def build(refs, warehouse_paths):
    root = family("生产线", [component("功能区域", 区域类型="生产区")])
    piles, robots = [], []
    for n, x in enumerate(LINE_X, start=1):
        body, worker, pile, robot = line(root, n, x, warehouse_paths)
        piles.append(pile.path)
        robots.append(robot.path)
        refs.characters.append(worker.path)
        if n == 1:
            continue
        # Lines 2 and 3 are shown once bought; their lock signs until then.
        body.active = False
        refs.fields.setdefault("生产线列表", []).append(body.path)
        refs.fields.setdefault("生产线锁列表", []).append(
            root.add(lock_sign(f"生产线{n}锁", (x, 0, (LINE_START + LINE_END) / 2), f"Line {n}")).path)
    refs.fields["巧克力堆放点列表"] = piles
    refs.fields["生产线机器人列表"] = robots

    display = root.add(Obj("开线显示", (-850, 0, 470), components=[
        shape("box", (200, 40, 10), "#2c3e50", (0, 60, 0))]))
    lights = [display.add(Part(f"灯{n}", (-70 + 70 * (n - 1), 60, -8), active=False, components=[
        shape("sphere", (24, 24, 24), PLUS)])) for n in (1, 2, 3)]
    display.components.insert(0, component("检测开生产线数量", list=[l.name for l in lights]))

    refs.spots["巡逻员生产线点"] = root.add(
        spot("巡逻员生产线点", PATROLLER_SPOT, rot=(0, 90, 0))).path

    mixer = root.add(Obj("搅拌机", MIXER, active=False, components=[
        shape("cylinder", (120, 110, 120), "#bdc3c7", (0, 55, 0))]))
    mixer.add(Part("搅拌桨", (0, 115, 0), components=[
        component("刀片"), shape("box", (110, 8, 14), STEEL)]))
    refs.fields["_搅拌机"] = mixer.path
    refs.fields["_搅拌机锁"] = root.add(lock_sign("搅拌机锁", MIXER, "Mixer")).path

    milk_line = root.add(Obj("牛奶生产线", MILK_LINE, active=False, components=[
        shape("box", (400, 20, 60), MILK_CHOCOLATE, (0, 10, 0), "stripes"), belt_scroll()]))
    milk_line.add(Part("机头", (-230, 0, 0), components=[
        shape("box", (60, 80, 90), "#ecf0f1", (0, 40, 0))]))
    refs.fields["_牛奶生产线"] = milk_line.path
    refs.fields["_牛奶生产线锁"] = root.add(lock_sign("牛奶生产线锁", MILK_LINE, "Milk")).path
    return [root]
