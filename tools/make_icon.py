#!/usr/bin/env python3
"""Draws the game's icon, a chocolate bar with a bite out of it and a cocoa pod on a teal tile,
as a scalable SVG and as PNGs in the sizes of the desktop's icon theme, with a 192 pixel one for
phones' home screens and a maskable 512 pixel one (the tile's paint to every edge, the picture
inside the middle circle that a phone's mask always keeps).

    python3 tools/make_icon.py              # writes into packaging/icons/
    python3 tools/make_icon.py --out DIR    # writes into DIR

One list of shapes makes both: the SVG is written from it, and the PNGs are rasterised from it
by its signed distances (one sample a pixel, antialiased over a pixel's width), so the small
sizes stay sharp and every run writes the same files.
"""

import argparse
import math
import os
import struct
import zlib

CANVAS = 512
SIZES = (16, 24, 32, 48, 64, 128, 192, 256, 512)
# A maskable icon's picture lies within the middle circle of 80% of its width.
MASKABLE_ZOOM = 0.8 * CANVAS / 448 / 1.15


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


class Paint:
    """A solid colour, or a linear gradient between two points of the canvas."""

    def __init__(self, start, end=None, from_point=(0, 0), to_point=(0, CANVAS)):
        self.start, self.end = start, end or start
        self.from_point, self.to_point = from_point, to_point
        dx, dy = to_point[0] - from_point[0], to_point[1] - from_point[1]
        self.length2 = dx * dx + dy * dy or 1.0

    def at(self, x, y):
        if self.end is self.start:
            return self.start
        fx, fy = self.from_point
        tx, ty = self.to_point
        t = ((x - fx) * (tx - fx) + (y - fy) * (ty - fy)) / self.length2
        t = min(1.0, max(0.0, t))
        return tuple(a + (b - a) * t for a, b in zip(self.start, self.end))

    def svg(self, ident):
        """(fill attribute, definition or None)."""
        if self.end is self.start:
            return svg_colour(self.start), None
        stops = "".join(
            f'<stop offset="{o}" stop-color="{svg_rgb(c)}" stop-opacity="{c[3]:g}"/>'
            for o, c in ((0, self.start), (1, self.end)))
        (x1, y1), (x2, y2) = self.from_point, self.to_point
        definition = (f'<linearGradient id="{ident}" gradientUnits="userSpaceOnUse" '
                      f'x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}">{stops}</linearGradient>')
        return f"url(#{ident})", definition


def svg_rgb(colour):
    return "#" + "".join(f"{round(c * 255):02x}" for c in colour[:3])


def svg_colour(colour):
    return svg_rgb(colour) + (f'" fill-opacity="{colour[3]:g}' if colour[3] < 1 else "")


class Shape:
    """A filled shape placed by a rotation (degrees) about its centre; `stroke` makes it an
    outline of that width instead."""

    def __init__(self, paint, centre, angle=0.0, stroke=None):
        self.paint, self.centre, self.angle, self.stroke = paint, centre, angle, stroke
        a = math.radians(angle)
        self.cos, self.sin = math.cos(a), math.sin(a)

    def local(self, x, y):
        dx, dy = x - self.centre[0], y - self.centre[1]
        return dx * self.cos + dy * self.sin, -dx * self.sin + dy * self.cos

    def user_point(self, x, y):
        """The point in the shape's own unrotated space, where an SVG gradient on it lies."""
        lx, ly = self.local(x, y)
        return lx + self.centre[0], ly + self.centre[1]

    def distance(self, x, y):
        d = self.local_distance(*self.local(x, y))
        return abs(d) - self.stroke / 2 if self.stroke else d

    def transform(self):
        if not self.angle:
            return ""
        return f' transform="rotate({self.angle:g} {self.centre[0]:g} {self.centre[1]:g})"'

    def svg_paint(self, ident):
        fill, definition = self.paint.svg(ident)
        if self.stroke:
            # A stroke's colour attribute is written the same way as a fill's.
            stroke = fill.replace("fill-opacity", "stroke-opacity")
            return f'fill="none" stroke="{stroke}" stroke-width="{self.stroke:g}"', definition
        return f'fill="{fill}"', definition


class RoundedBox(Shape):
    def __init__(self, paint, centre, size, radius, angle=0.0, stroke=None):
        super().__init__(paint, centre, angle, stroke)
        self.half = (size[0] / 2, size[1] / 2)
        self.radius = radius

    def local_distance(self, x, y):
        qx = abs(x) - self.half[0] + self.radius
        qy = abs(y) - self.half[1] + self.radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.radius

    def bounds(self):
        return self.centre, math.hypot(*self.half) + (self.stroke or 0)

    def svg(self, paint):
        (cx, cy), (hx, hy) = self.centre, self.half
        return (f'<rect x="{cx - hx:g}" y="{cy - hy:g}" width="{2 * hx:g}" height="{2 * hy:g}" '
                f'rx="{self.radius:g}" {paint}{self.transform()}/>')


class Ellipse(Shape):
    def __init__(self, paint, centre, radii, angle=0.0, stroke=None):
        super().__init__(paint, centre, angle, stroke)
        self.radii = radii

    def local_distance(self, x, y):
        # The usual close estimate of an ellipse's distance: exact on the axes, and near enough
        # elsewhere for a pixel's antialiasing.
        rx, ry = self.radii
        k0 = math.hypot(x / rx, y / ry)
        if k0 == 0:
            return -min(rx, ry)
        k1 = math.hypot(x / (rx * rx), y / (ry * ry))
        return k0 * (k0 - 1.0) / k1

    def bounds(self):
        return self.centre, max(self.radii) + (self.stroke or 0)

    def svg(self, paint):
        (cx, cy), (rx, ry) = self.centre, self.radii
        return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {paint}'
                f'{self.transform()}/>')


class Polygon(Shape):
    """Points in canvas coordinates; no rotation."""

    def __init__(self, paint, points):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        super().__init__(paint, ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2))
        self.points = points

    def local_distance(self, x, y):
        x, y = x + self.centre[0], y + self.centre[1]
        pts = self.points
        best = float("inf")
        inside = False
        for i, (ax, ay) in enumerate(pts):
            bx, by = pts[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = min(1.0, max(0.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best

    def bounds(self):
        cx, cy = self.centre
        return self.centre, max(math.hypot(px - cx, py - cy) for px, py in self.points)

    def svg(self, paint):
        points = " ".join(f"{x:g},{y:g}" for x, y in self.points)
        return f'<polygon points="{points}" {paint}/>'


def leaf(base, tip, width):
    """A leaf from its stalk to its tip, as a pointed lens of polygon points."""
    (bx, by), (tx, ty) = base, tip
    length = math.hypot(tx - bx, ty - by)
    ux, uy = (tx - bx) / length, (ty - by) / length
    nx, ny = -uy, ux
    side = []
    for i in range(1, 12):
        t = i / 12
        w = width / 2 * math.sin(math.pi * t) ** 0.8
        side.append((t, w))
    upper = [(bx + ux * length * t + nx * w, by + uy * length * t + ny * w) for t, w in side]
    lower = [(bx + ux * length * t - nx * w, by + uy * length * t - ny * w) for t, w in side]
    return [base] + upper + [tip] + lower[::-1]


def on_bar(centre, angle, x, y):
    """The canvas point at (x, y) in the frame of a shape turned by `angle` about `centre`."""
    a = math.radians(angle)
    return (centre[0] + x * math.cos(a) - y * math.sin(a),
            centre[1] + x * math.sin(a) + y * math.cos(a))


TILE = Paint(hex_colour("#43c0b2"), hex_colour("#1f7a74"), (0, 40), (0, 472))


def icon_shapes():
    tile = TILE
    shadow = Paint(hex_colour("#0b3b38", 0.35))
    bar = Paint(hex_colour("#6b3a22"), hex_colour("#4a2414"), (120, 170), (330, 450))
    square = Paint(hex_colour("#8a5030"), hex_colour("#6e3c22"), (0, 0), (60, 60))
    shine = Paint(hex_colour("#b97a4e", 0.85))
    pod = Paint(hex_colour("#ffc04a"), hex_colour("#e0701c"), (300, 60), (420, 300))
    ridge = Paint(hex_colour("#c2561a", 0.75))
    green = Paint(hex_colour("#7ed957"), hex_colour("#3f9a3a"), (360, 40), (460, 130))
    stem = Paint(hex_colour("#6b4a2a"))

    shapes = [RoundedBox(tile, (256, 256), (448, 448), 100)]
    # The bar, tilted, with its shadow on the tile.
    bar_centre, bar_angle, bar_size = (204, 292), -12, (232, 282)
    shapes.append(RoundedBox(shadow, (bar_centre[0] + 9, bar_centre[1] + 12), bar_size, 28,
                             bar_angle))
    shapes.append(RoundedBox(bar, bar_centre, bar_size, 28, bar_angle))
    for column in (-1, 1):
        for row in (-1, 0, 1):
            x, y = on_bar(bar_centre, bar_angle, column * 54, row * 84)
            local_square = Paint(square.start, square.end, (x - 40, y - 36), (x + 40, y + 36))
            shapes.append(RoundedBox(local_square, (x, y), (86, 68), 12, bar_angle))
            # A light edge along the top of each piece, as if lit from above.
            shapes.append(RoundedBox(shine, on_bar(bar_centre, bar_angle, column * 54,
                                                   row * 84 - 27), (66, 8), 4, bar_angle))
    # A bite out of the bar's top right corner, in the tile's own paint.
    corner = on_bar(bar_centre, bar_angle, bar_size[0] / 2, -bar_size[1] / 2)
    for (dx, dy), radius in (((-6, 4), 40), ((-44, -8), 26), ((6, 42), 28)):
        shapes.append(Ellipse(tile, (corner[0] + dx, corner[1] + dy), (radius, radius)))
    # The cocoa pod beside the bar, its ridges running lengthwise, a stalk and a leaf on top.
    pod_centre, pod_angle, pod_radii = (372, 262), 28, (60, 108)
    shapes.append(Ellipse(shadow, (pod_centre[0] + 8, pod_centre[1] + 12), pod_radii, pod_angle))
    stalk_end = on_bar(pod_centre, pod_angle, 0, -pod_radii[1] - 30)
    shapes.append(RoundedBox(stem, on_bar(pod_centre, pod_angle, 0, -pod_radii[1] - 12),
                             (14, 40), 7, pod_angle))
    shapes.append(Polygon(green, leaf(stalk_end, (stalk_end[0] - 58, stalk_end[1] - 30), 40)))
    shapes.append(Ellipse(pod, pod_centre, pod_radii, pod_angle))
    for width in (38, 14):
        shapes.append(Ellipse(ridge, pod_centre, (width, pod_radii[1] - 4), pod_angle, stroke=7))
    return shapes


def write_svg(path, shapes):
    definitions, body = [], []
    for i, shape in enumerate(shapes):
        paint, definition = shape.svg_paint(f"p{i}")
        if definition:
            definitions.append(definition)
        body.append(shape.svg(paint))
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" '
            f'viewBox="0 0 {CANVAS} {CANVAS}">\n'
            f'<defs>{"".join(definitions)}</defs>\n' + "\n".join(body) + "\n</svg>\n")
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def rasterise(shapes, size, zoom=1.0, background=None):
    """The shapes at `zoom` about the canvas's middle, over `background` (a paint) or nothing."""
    scale = CANVAS / size / zoom
    middle = CANVAS / 2

    def canvas_point(px, py):
        return (middle + ((px + 0.5) * CANVAS / size - middle) / zoom,
                middle + ((py + 0.5) * CANVAS / size - middle) / zoom)

    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    if background:
        pixels = [[background.at((px + 0.5) * CANVAS / size, (py + 0.5) * CANVAS / size)
                   for px in range(size)] for py in range(size)]
    for shape in shapes:
        (cx, cy), reach = shape.bounds()
        to_pixel = lambda v: (middle + (v - middle) * zoom) * size / CANVAS
        first_x = max(0, int(to_pixel(cx - reach)) - 1)
        last_x = min(size, int(to_pixel(cx + reach)) + 2)
        first_y = max(0, int(to_pixel(cy - reach)) - 1)
        last_y = min(size, int(to_pixel(cy + reach)) + 2)
        for py in range(first_y, last_y):
            row = pixels[py]
            for px in range(first_x, last_x):
                x, y = canvas_point(px, py)
                coverage = min(1.0, max(0.0, 0.5 - shape.distance(x, y) / scale))
                if coverage <= 0:
                    continue
                r, g, b, a = shape.paint.at(*shape.user_point(x, y))
                a *= coverage
                dr, dg, db, da = row[px]
                out_a = a + da * (1 - a)
                if out_a > 0:
                    row[px] = ((r * a + dr * da * (1 - a)) / out_a,
                               (g * a + dg * da * (1 - a)) / out_a,
                               (b * a + db * da * (1 - a)) / out_a, out_a)
    return pixels


def write_png(path, pixels):
    size = len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes(round(min(1.0, max(0.0, c)) * 255) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "packaging", "icons"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    shapes = icon_shapes()
    write_svg(os.path.join(args.out, "cocoa-factory.svg"), shapes)
    for size in SIZES:
        write_png(os.path.join(args.out, f"cocoa-factory-{size}.png"), rasterise(shapes, size))
    write_png(os.path.join(args.out, "cocoa-factory-maskable-512.png"),
              rasterise(shapes, 512, MASKABLE_ZOOM, TILE))


if __name__ == "__main__":
    main()
