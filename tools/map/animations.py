"""The animator assets: each agent's states by the names its class requests, and the events
that the goods chain relies on (the loader's load, the drying and shelf workers' lift and
drop, the carrier's and the arm's conveyor start, the conveyor run's delivery). Position keys
move the parts that show the work: a carried box or basket, a forklift's mast, the arm."""

from production_lines import LINE_END, LINE_START

HEAD_BOB = {"path": "头", "keys": [[0, 0, 66, 0], [0.3, 0, 70, 0], [0.6, 0, 66, 0]]}
WALK = {"length": 0.6, "loop": True, "tracks": [HEAD_BOB]}
STAND = {"length": 1.0, "loop": True}


def track(path, *keys):
    return {"path": path, "keys": [list(k) for k in keys]}


def walk(*tracks):
    """The walk's head bob, with what the walker carries."""
    return {"length": 0.6, "loop": True, "tracks": [HEAD_BOB, *tracks]}


def stand(*tracks):
    return {"length": 1.0, "loop": True, "tracks": list(tracks)} if tracks else STAND


def pose(length, head, left, right, loop=True):
    """A clip of the office and front-desk staff: keys [time, x, y, z] of the head and of the
    left and right hand. Every clip moves all three, so none is left where another put it."""
    return {"length": length, "loop": loop, "tracks": [
        {"path": "头", "keys": head}, {"path": "左手", "keys": left},
        {"path": "右手", "keys": right}]}


# From the arms' rest beside the body (management.LEFT_HAND, RIGHT_HAND).
STAFF = {
    "走": pose(0.6, WALK["tracks"][0]["keys"],
              [[0, -19, 34, 8], [0.3, -19, 34, -8], [0.6, -19, 34, 8]],
              [[0, 19, 34, -8], [0.3, 19, 34, 8], [0.6, 19, 34, -8]]),
    "停": pose(2.0, [[0, -2, 66, 0], [1.0, 2, 66, 0], [2.0, -2, 66, 0]],
              [[0, -19, 34, 0], [1.0, -19, 35, 0], [2.0, -19, 34, 0]],
              [[0, 19, 34, 0], [1.0, 19, 35, 0], [2.0, 19, 34, 0]]),
    "打字": pose(0.4, [[0, 0, 66, 2], [0.2, 0, 64, 4], [0.4, 0, 66, 2]],
               [[0, -14, 40, 18], [0.2, -14, 45, 18], [0.4, -14, 40, 18]],
               [[0, 14, 45, 18], [0.2, 14, 40, 18], [0.4, 14, 45, 18]]),
    "翻柜子": pose(1.0, [[0, 0, 62, 6], [0.5, 0, 64, 8], [1.0, 0, 62, 6]],
                [[0, -14, 60, 20], [0.5, -14, 42, 20], [1.0, -14, 60, 20]],
                [[0, 14, 42, 20], [0.5, 14, 60, 20], [1.0, 14, 42, 20]]),
    "伸懒腰": pose(2.4, [[0, 0, 66, 0], [0.8, 0, 74, -2], [1.6, 0, 74, -2], [2.4, 0, 66, 0]],
                [[0, -19, 34, 0], [0.8, -16, 90, 0], [1.6, -16, 90, 0], [2.4, -19, 34, 0]],
                [[0, 19, 34, 0], [0.8, 16, 90, 0], [1.6, 16, 90, 0], [2.4, 19, 34, 0]]),
    "讲话": pose(0.8, [[0, 0, 66, 0], [0.2, 0, 63, 3], [0.4, 0, 66, 0], [0.8, 0, 66, 0]],
               [[0, -19, 34, 0], [0.8, -19, 34, 0]],
               [[0, 19, 34, 0], [0.4, 24, 50, 14], [0.8, 19, 34, 0]]),
}


def staff(default, *states):
    return asset(default, {name: STAFF[name] for name in states})


def once(length, op=None, at=None, tracks=None):
    state = {"length": length, "loop": False}
    if op:
        state["events"] = [{"time": length if at is None else at, "op": op}]
    if tracks:
        state["tracks"] = tracks
    return state


# A box a worker carries: kept under the ground while the hands are empty, at the chest while
# carrying (bobbing with the walk).
BOX_AWAY = track("箱子", (0, 0, -40, 0))
BOX_CARRIED = track("箱子", (0, 0, 40, 22), (0.3, 0, 43, 22), (0.6, 0, 40, 22))


def box_worker(lift, lift_event, put_down, put_down_event):
    """A worker of the drying yard: lifts a box (its event when the box is in hand), walks with
    it and puts it down (its event when the box is down)."""
    return {
        "待机": stand(BOX_AWAY), "无货物走": walk(BOX_AWAY), "晾晒走": walk(BOX_CARRIED),
        lift: once(0.8, lift_event, 0.5, [track("箱子", (0, 0, 6, 26), (0.5, 0, 40, 22))]),
        put_down: once(1.0, put_down_event, tracks=[
            track("箱子", (0, 0, 40, 22), (0.6, 0, 8, 32), (0.95, 0, 8, 32), (1.0, 0, -40, 0))]),
    }


def asset(default, states):
    return {"default": default, "states": states}


def build():
    conveyor = LINE_END - LINE_START
    return {
        "Animations/树": asset("摇摆", {"摇摆": {"length": 1.6, "loop": True, "tracks": [
            {"path": "", "keys": [[0, 0, 0, 0], [0.8, 0, 5, 0], [1.6, 0, 0, 0]]}]}}),
        "Animations/采树工": asset("等待", {
            "等待": stand(track("筐", (0, 0, 30, -18))),
            "无货物行走": walk(track("筐", (0, 0, 26, -18))),
            "有货物行走": walk(track("筐", (0, 0, 34, -18), (0.3, 0, 37, -18), (0.6, 0, 34, -18))),
            "采集": {"length": 0.8, "loop": True, "tracks": [
                track("头", (0, 0, 66, 0), (0.4, 0, 60, 6), (0.8, 0, 66, 0)),
                track("筐", (0, 0, 30, -18), (0.4, 0, 28, -14), (0.8, 0, 30, -18))]},
            "装货": once(1.0, tracks=[
                track("筐", (0, 0, 34, -18), (0.5, 0, 42, 24), (1.0, 0, 30, -18))])}),
        # The loader faces the front loading place; the pile is behind it. Each cycle takes a
        # unit from the pile and puts it on the forklift at 0.8 s, when the load counts.
        "Animations/堆放点上货工": asset("等待", {
            "等待": stand(track("箱子", (0, 0, 30, -40))),
            "搬运": {"length": 1.4, "loop": True,
                   "events": [{"time": 0.8, "op": "装货完毕"}],
                   "tracks": [track("箱子", (0, 0, 30, -40), (0.5, 0, 60, 0), (0.8, 0, 40, 44),
                                    (1.4, 0, 30, -40))]}}),
        # The mast lifts and the load slides off; it shows empty just before the unload ends.
        "Animations/叉车": asset("等待", {
            "等待": stand(track("门架", (0, 0, 40, 24)), track("满", (0, 0, 22, 38))),
            "卸货": once(3.0, "卸货完成状态切换", 2.8, [
                track("门架", (0, 0, 40, 24), (1.0, 0, 54, 24), (2.6, 0, 40, 24)),
                track("满", (0, 0, 22, 38), (1.0, 0, 36, 38), (2.6, 0, 12, 58))])}),
        "Animations/卸货机": asset("等待", {"等待": STAND, "卸货": once(3.0, tracks=[
            track("", (0, -50, 0, 0), (1.5, -50, 14, 0), (3.0, -50, 0, 0))])}),
        "Animations/晾晒工": asset(
            "待机", box_worker("晾晒端箱子", "端货完成", "晾晒撒", "卸货完成")),
        "Animations/晾晒搬运工人": asset(
            "待机", box_worker("取货", "取货完毕", "卸可可豆", "卸货创建履带")),
        "Animations/晾晒场翻豆工": asset("待机", {
            "待机": STAND, "无货物走": WALK, "翻可可豆": {"length": 1.2, "loop": True, "tracks": [
                track("耙子", (0, 18, 30, 10), (0.6, 18, 18, 26), (1.2, 18, 30, 10))]}}),
        "Animations/上架工": asset("待机", {
            "待机": STAND, "无货物走": WALK, "晾晒走": WALK,
            "晾晒端箱子": once(0.8, "端货完成", 0.5), "货架摆放": once(0.9, "卸货完成")}),
        "Animations/机械臂": asset("待机", {
            "待机": STAND,
            "启动": once(2.5, "卸货创建履带", 2.2, [{"path": "臂", "keys": [
                [0, 0, 60, 40], [1.2, 0, 80, -40], [2.5, 0, 60, 40]]}])}),
        "Animations/生产线工人": asset("待机", {"待机": STAND, "流水线搬运": once(1.0)}),
        "Animations/生产线履带": asset("运行", {"运行": once(5.0, "出货", tracks=[
            {"path": "货物", "keys": [[0, 0, 32, 0], [5.0, 0, 32, conveyor]]}])}),
        "Animations/起落杆": asset("关闭", {"关闭": STAND, "起落杆": once(1.5, tracks=[
            {"path": "杆", "keys": [[0, 0, 45, -60], [0.5, 0, 100, -60], [1.0, 0, 100, -60],
                                   [1.5, 0, 45, -60]]}])}),
        "Animations/前台流动人员": staff("停", "走", "停"),
        "Animations/文员": staff("走", "走", "打字", "翻柜子"),
        "Animations/巡逻员": staff("走", "走", "伸懒腰", "讲话"),
        # Raised back, a quick blow down onto the building, a bounce, raised again.
        "Animations/建筑锤子": asset("敲打", {"敲打": {"length": 0.7, "loop": True, "tracks": [
            {"path": "锤子", "keys": [[0, -40, 190, 0], [0.3, -30, 200, 0], [0.4, 0, 118, 0],
                                     [0.5, -8, 128, 0], [0.7, -40, 190, 0]]}]}}),
    }
