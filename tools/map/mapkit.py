"""Building blocks of the factory map: scene objects, their visuals and the world owner's
references, written as the engine's scene, template and animator JSON.

Positions are world units (x to the right, z up the screen, y up); every family of stations
is one root object at the origin, so the positions given to its children are world
positions too.
"""

import json

# The toy-factory palette.
GRASS = "#9ccc65"
SOIL = "#7a5a3a"
PLOT = "#6b8e23"
TRUNK = "#8b5a2b"
CROWN = "#2e8b3a"
CROWN_HALF = "#6ab04c"
POD = "#e08a1e"
FLASH = "#d4f55c"
SKIN = "#f2c9a0"
ROAD = "#7d7d7d"
ROAD_MARK = "#f0f0f0"
FORKLIFT = "#f2c230"
STEEL = "#8d99a6"
CARGO = "#a0522d"
CHOCOLATE = "#5d3a1a"
MILK_CHOCOLATE = "#c68e5a"
TRUCK_CAB = "#d63b2f"
TRUCK_BOX = "#f4f4f4"
WATER = "#4aa3df"
MILK = "#fdfdfd"
LOCK = "#f1c40f"
SIGN = "#555555"
PLUS = "#2ecc71"
CONCRETE = "#d6d2c4"
FLOOR = "#e8dcc0"
WOOD = "#8e6e53"
DRYING = "#e3c48d"
BELT = "#555b66"
MACHINE = "#c0392b"
BATTERY = "#34495e"
SPOT = "#b0bec5"


def number(value):
    """A coordinate as written: whole numbers without a decimal point."""
    value = round(value, 2)
    return int(value) if value == int(value) else value


def shape(kind, size, colour, offset=None, pattern=None):
    component = {"type": "Shape", "kind": kind, "size": list(size), "colour": colour}
    if offset is not None:
        component["offset"] = list(offset)
    if pattern:
        component["pattern"] = pattern
    return component


def label(text, size=40, colour="#ffffff", billboard=True):
    component = {"type": "Label", "text": text, "size": size, "colour": colour}
    if not billboard:
        component["billboard"] = False
    return component


def animator(controller, state=None):
    component = {"type": "Animator", "controller": controller}
    if state:
        component["state"] = state
    return component


def component(type_name, **fields):
    return {"type": type_name, **fields}


def mover():
    return {"type": "CharacterMover"}


class Obj:
    """One scene object; its path is known once it hangs in its family's tree."""

    def __init__(self, name, pos=(0, 0, 0), rot=None, active=True, components=()):
        self.name = name
        self.pos = pos
        self.rot = rot
        self.active = active
        self.components = list(components)
        self.children = []
        self.parent = None

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    @property
    def path(self):
        return (self.parent.path if self.parent else "") + "/" + self.name

    def local(self):
        """The position relative to the parent, from the world positions of both."""
        if not self.parent:
            return list(self.pos)
        return [a - b for a, b in zip(self.pos, self.parent.world())]

    def world(self):
        return self.pos

    def to_json(self):
        out = {"name": self.name}
        if not self.active:
            out["active"] = False
        position = self.local()
        if any(position):
            out["position"] = [number(v) for v in position]
        if self.rot:
            out["rotation"] = list(self.rot)
        if self.components:
            out["components"] = self.components
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out


class Part(Obj):
    """A child placed relative to its parent (a look of a tree, a wheel of a truck)."""

    def __init__(self, name, offset=(0, 0, 0), rot=None, active=True, components=()):
        super().__init__(name, offset, rot, active, components)

    def local(self):
        return list(self.pos)

    def world(self):
        base = self.parent.world() if self.parent else (0, 0, 0)
        return tuple(a + b for a, b in zip(base, self.pos))


def family(name, components=()):
    """The root object of a station family, at the origin."""
    return Obj(name, components=components)


def spot(name, pos, rot=None, colour=SPOT):
    """A place or waypoint: a flat disc on the ground."""
    return Obj(name, pos, rot, components=[shape("cylinder", (24, 2, 24), colour, (0, 1, 0))])


def figure(name, pos, body, components=(), rot=None, active=True, hat=None):
    """A worker: a capsule body with a head (and a hat when given)."""
    person = Obj(name, pos, rot, active,
                 [shape("capsule", (30, 56, 30), body, (0, 28, 0)), *components])
    head = person.add(Part("头", (0, 66, 0), components=[shape("sphere", (24, 24, 24), SKIN)]))
    if hat:
        head.add(Part("帽子", (0, 12, 0), components=[shape("cylinder", (28, 8, 28), hat)]))
    return person


def lock_sign(name, pos, text, unlock_index=None, active=True):
    """A lock sign: a post with a padlock and the condition that opens it. With an unlock
    index a tap offers the purchase on the main screen."""
    components = [shape("box", (10, 60, 10), SIGN, (0, 30, 0))]
    if unlock_index is not None:
        components.append(component("EventTrigger", target="/UI_Game", op="显示解锁界面",
                                    arg=unlock_index))
    sign = Obj(name, pos, active=active, components=components)
    lock = sign.add(Part("锁", (0, 75, 0), components=[shape("box", (40, 34, 14), LOCK)]))
    # Over the padlock, which would hide the middle of a text wider than itself.
    lock.add(Part("条件", (0, 40, 0), components=[label(text, 48)]))
    return sign


def name_plate(text, height, size=48, colour="#ffffff", flat=False):
    """A label over its object's shape, `height` above the object, or laid flat on it: at the
    object's own place the shape would hide it."""
    return Part("名牌", (0, height, 0), (90, 0, 0) if flat else None,
                components=[label(text, size, colour, billboard=not flat)])


def plus_sign(name, pos, unlock_index, active=True):
    """A plus sign offering a facility; a tap offers the purchase on the main screen."""
    sign = Obj(name, pos, active=active, components=[
        shape("box", (60, 16, 16), PLUS, (0, 60, 0)),
        component("EventTrigger", target="/UI_Game", op="显示解锁界面", arg=unlock_index)])
    sign.add(Part("竖", (0, 60, 0), components=[shape("box", (16, 60, 16), PLUS)]))
    return sign


def markers(parent, count, size, colour, step, prefix="堆", base=(0, 0, 0)):
    """Stack markers as children from `base` on, each `step` above the last, hidden until goods
    arrive; returns their paths relative to the parent."""
    names = []
    for i in range(count):
        name = f"{prefix}{i + 1}"
        offset = tuple(b + s * (i + 0.5) for b, s in zip(base, step))
        parent.add(Part(name, offset, active=False, components=[shape("box", size, colour)]))
        names.append(name)
    return names


def paths(objs):
    return [o.path for o in objs]


def scene_json(roots):
    return {"objects": [r.to_json() for r in roots]}


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _object_lines(obj, depth):
    """One line per scene object (its own members and components), its children below it."""
    pad = " " * depth
    own = {k: v for k, v in obj.items() if k != "children"}
    if "children" not in obj:
        return [pad + _compact(own)]
    head = _compact(own)[:-1] + ',"children":['
    lines = [pad + head]
    children = [_object_lines(c, depth + 1) for c in obj["children"]]
    for i, child in enumerate(children):
        if i < len(children) - 1:
            child[-1] += ","
        lines.extend(child)
    lines[-1] += "]}"
    return lines


def dump(data):
    """The text written for a JSON asset: stable and small, one scene object a line so that a
    change shows as the objects it touches."""
    if "objects" in data or "object" in data:
        key = "objects" if "objects" in data else "object"
        items = data[key] if key == "objects" else [data[key]]
        lines = []
        for i, item in enumerate(items):
            block = _object_lines(item, 1)
            if i < len(items) - 1:
                block[-1] += ","
            lines.extend(block)
        opening, closing = ("[", "]") if key == "objects" else ("", "")
        return f'{{"{key}": {opening}\n' + "\n".join(lines) + f"\n{closing}}}\n"
    return json.dumps(data, ensure_ascii=False, indent=1) + "\n"
