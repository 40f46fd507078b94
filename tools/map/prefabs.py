"""The templates the game makes at run time: a conveyor run for each production line, the two
effects of a sale and the building hammer of the milk farm's opening."""

from mapkit import CHOCOLATE, LOCK, STEEL, WOOD, Part, animator, component, label, shape
from production_lines import LINE_START, LINE_X, pile_name


def conveyor_run(n, x):
    run = Part(f"生产线履带{n}", (x, 0, LINE_START), components=[
        component("生产线履带", 事件节点=pile_name(n), 生产线=f"生产线{n}"),
        animator("Animations/生产线履带")])
    run.add(Part("货物", (0, 32, 0), components=[shape("box", (40, 24, 40), CHOCOLATE)]))
    return run


def settlement_effect():
    effect = Part("结算特效", (0, 40, 0), components=[
        component("结算特效"), shape("sphere", (70, 70, 70), LOCK)])
    for i, (dx, dz) in enumerate(((-60, 0), (60, 0), (0, -60), (0, 60))):
        effect.add(Part(f"星{i + 1}", (dx, 30, dz), components=[shape("sphere", (18, 18, 18),
                                                                     "#fff59d")]))
    return effect


def money_effect():
    # Large, and above the delivery point's own sign.
    return Part("加钱特效", (0, 220, 0), components=[
        component("加钱特效"), label("+0", 110, "#ffd700")])


def hammer_effect():
    effect = Part("建筑锤子特效", components=[
        component("建筑锤子特效"), animator("Animations/建筑锤子"),
        shape("box", (220, 100, 180), "#d7ccc8", (0, 50, 0), "stripes")])
    hammer = effect.add(Part("锤子", (0, 160, 0), components=[shape("box", (20, 60, 20), WOOD)]))
    hammer.add(Part("锤头", (0, 34, 0), components=[shape("box", (60, 24, 30), STEEL)]))
    return effect


def build():
    templates = {f"Prefab/生产线履带{n}": conveyor_run(n, x) for n, x in enumerate(LINE_X, start=1)}
    templates["Prefab/结算特效"] = settlement_effect()
    templates["Prefab/加钱特效"] = money_effect()
    templates["Prefab/建筑锤子特效"] = hammer_effect()
    return {path: {"object": part.to_json()} for path, part in templates.items()}
