"""The planting area: four plots of cocoa trees, their lock signs and opening effects, the
sixteen harvesters, the collection pile with its loader and the harvest hand-over places.

Plot 2 sits where the camera looks when it opens (935, 605), plots 3 and 4 side by side at
(540, 1880) and (1030, 1880); plot 1 is the first thing the planting-area camera (935, 0)
shows. Harvesters 1-8 work plots 1 and 2, 9-16 plots 3 and 4; the world owner's list holds them
in the order they are hired.

The collection pile sits between plots 1 and 2, so that a harvester's round trip is about 600
units; each plot lists its trees nearest to the pile first, since harvesters take the first
harvestable tree of their lists. While no tree is ripe a harvester waits on its own rest spot,
where it also starts: 1-8 in a row south of plot 1, 9-16 south of plots 3 and 4.
"""

from mapkit import (CARGO, CROWN, CROWN_HALF, FLASH, LOCK, PLOT, POD, SPOT, TRUNK, Obj, Part,
                    animator, component, family, figure, label, lock_sign, mover, name_plate,
                    paths, shape, spot)

FILE = "planting"

PLOT_CENTRES = [(935, 110), (935, 620), (540, 1880), (1030, 1880)]
PLOT_SIZE = (420, 400)
# Eight trees a plot: two rows of four.
TREE_OFFSETS = [(dx, dz) for dz in (-90, 90) for dx in (-150, -50, 50, 150)]

PILE = (640, 0, 380)
LOADER = (580, 0, 380)
HANDOVER_PLACES = [(600, 640), (660, 640)]  # x, first z of each list

HARVESTER_COLOURS = ["#4a90d9", "#3b7dc4"]
HIRING_ORDER = [1, 2, 9, 10, 3, 11, 12, 4, 13, 14, 5, 15, 16, 6, 7, 8]


def progress_panel(t):
    """The harvest bar over the crown: the tree turns the holder to the camera and fills the
    panel's bar, which it shows only while a harvest runs. The panel starts shown, so that its
    view is made with the scene rather than at a tree's first harvest; the tree hides it."""
    holder = t.add(Part("进度条", (0, 190, 0)))
    place = holder.add(Part("位置"))
    place.add(Part("面板", components=[component("UIPanel", view="采树进度条")]))
    return "进度条/位置/面板"


# Every tree is the one template, placed: the map stays small and the trees alike.
TREE_TEMPLATE = "Prefab/可可树"


class TreeSpot(Obj):
    """A tree of a plot: the tree template at its place."""

    def to_json(self):
        return {**super().to_json(), "template": TREE_TEMPLATE}


def tree():
    t = Part("可可树", components=[shape("cylinder", (16, 60, 16), TRUNK, (0, 30, 0))])
    looks = {}
    # The three looks start shown, so that their animators are made with the scene rather than
    # when a tree first goes bare; the tree shows the one that matches on its first frame.
    for look, size, colour, active in (("满状态", 90, CROWN, True), ("半状态", 70, CROWN_HALF, True),
                                       ("空状态", 50, TRUNK, True), ("duang状态", 110, FLASH, False)):
        kind = "cone" if look == "空状态" else "sphere"
        part = t.add(Part(look, active=active, components=[
            shape(kind, (size, size, size), colour, (0, 60 + size / 2, 0)),
            animator("Animations/树")]))
        looks[look] = part
    looks["满状态"].add(Part("可可果", (24, 70, 30), components=[shape("sphere", (22, 30, 22), POD)]))
    looks["半状态"].add(Part("可可果", (-20, 68, 26), components=[shape("sphere", (18, 26, 18), POD)]))
    t.components.append(component("Tree", **{look: part.name for look, part in looks.items()},
                                  curUIPanel=progress_panel(t)))
    return t


def templates():
    return {TREE_TEMPLATE: {"object": tree().to_json()}}


def build(refs):
    area = family("种植区", [component("功能区域", 区域类型="种植区")])
    for n, (cx, cz) in enumerate(PLOT_CENTRES, start=1):
        plot = area.add(Obj(f"地块{n}", (cx, 0, cz), components=[
            shape("box", (PLOT_SIZE[0], 4, PLOT_SIZE[1]), PLOT, (0, 2, 0), "grass")]))
        trees = plot.add(Obj("树", (cx, 0, cz)))
        spots = sorted(((cx + dx, cz + dz) for dx, dz in TREE_OFFSETS),
                       key=lambda p: (p[0] - PILE[0]) ** 2 + (p[1] - PILE[2]) ** 2)
        refs.fields[f"树列表_{n}"] = paths(
            trees.add(TreeSpot(f"树{i + 1}", (x, 0, z))) for i, (x, z) in enumerate(spots))
        if n == 1:
            continue
        refs.fields[f"区域{n}树"] = trees.path
        sign = plot.add(lock_sign("锁", (cx, 0, cz - 20), f"Lv.{n}"))
        refs.fields[f"区域{n}锁"] = sign.path
        effect = plot.add(Obj("升级特效", (cx, 0, cz), active=False, components=[
            shape("cylinder", (PLOT_SIZE[0], 8, PLOT_SIZE[1]), FLASH, (0, 6, 0), "checker"),
            label("★", 90, LOCK)]))
        refs.fields[f"区域{n}升级特效"] = effect.path

    pile = area.add(Obj("堆放采集点", PILE, components=[
        component("堆放采集点"), shape("box", (90, 40, 90), CARGO, (0, 20, 0), "checker")]))
    pile.add(name_plate("Cocoa", 65))
    refs.fields["_堆放采集点"] = pile.path
    loader = area.add(figure("堆放点上货工", LOADER, "#e67e22", [
        component("堆放点上货工"), animator("Animations/堆放点上货工")], rot=(0, -90, 0)))
    loader.add(Part("箱子", (0, 40, 20), components=[shape("box", (26, 20, 26), CARGO)]))
    refs.fields["_堆放点上货工"] = loader.path
    refs.characters.append(loader.path)

    # The hand-over places beside the pile: no worker uses them, so nothing marks them.
    for n, (x, z) in enumerate(HANDOVER_PLACES, start=1):
        places = [area.add(Obj(f"采集交货等待区{n}_{i + 1}", (x, 0, z - 60 * i), components=[
            component("采集交货等待区")])) for i in range(3)]
        refs.fields[f"采集交货等待区列表_{n}"] = paths(places)

    harvesters = []
    group = area.add(Obj("采树工"))
    rests = area.add(Obj("休息点"))
    for number in range(1, 17):
        if number <= 8:  # south of plot 1
            pos = (700 + 60 * (number - 1), 0, -150)
        else:  # south of plots 3 and 4
            pos = (420 + 80 * (number - 9), 0, 1620)
        # Each waits on its own spot while no tree is ready, where it also starts.
        rest = rests.add(Obj(f"休息点{number}", pos, components=[
            shape("cylinder", (34, 2, 34), SPOT, (0, 1, 0))]))
        h = group.add(figure(f"采树工{number}", pos, HARVESTER_COLOURS[number % 2], [
            component("采树工", 序号=number, 休息点=rest.path), mover(),
            animator("Animations/采树工")], hat="#f5deb3"))
        h.add(Part("筐", (0, 30, -18), active=True, components=[shape("box", (22, 18, 10), CARGO)]))
        harvesters.append(h)
    # The world shows the first harvesters of the list: those of plots 1 and 2 first, then from
    # the third on mostly those of the far plots 3 and 4, which open from planting level 3.
    refs.fields["采树工列表"] = paths(harvesters[number - 1] for number in HIRING_ORDER)
    refs.characters.extend(paths(harvesters))
    return [area]
