#!/usr/bin/env python3
"""The page's Chinese font: a face of a Debian font collection cut down to the characters the
game's texts use and the main face (DejaVu Sans, regular and bold) lacks, its cubic outlines
made quadratic (TrueType's: the game bakes distance fields from lines and quadratic curves),
then checked: every character of every text, in every language, is drawn by the main faces or
the cut-down one.

    tools/subset_font.py --assets assets --source NotoSansCJK-Regular.ttc \\
        --face "Noto Sans CJK SC" --main DejaVuSans.ttf DejaVuSans-Bold.ttf --output game-cjk.ttf
    tools/subset_font.py --assets assets --main ... --check game-cjk.ttf   # the check alone

The texts: every strings file's words and phrases (Data/*.xml), the UI package's literal texts
and icon texts (UI/*.json), and the map's and templates' labels (Scenes/, Prefab/). The tables'
texts are English and reach the screen through the phrases. Exits 1, naming each missing
character and a text that has it, when a text has a character no shipped face draws.
"""

import argparse
import glob
import json
import os
import sys
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont, newTable

# How far a quadratic outline may stray from the cubic one, in font units (of 1000 an em).
QUADRATIC_TOLERANCE = 1.0

# Written by the game's code around the texts: the arrow between a value now and after.
CODE_CHARACTERS = "→"


def texts_of(assets):
    """(text, where) for every text the game draws from its assets."""
    for path in sorted(glob.glob(os.path.join(assets, "Data", "*.xml"))):
        for node in ET.parse(path).getroot():
            yield node.text or "", os.path.relpath(path, assets)
    for path in sorted(glob.glob(os.path.join(assets, "UI", "*.json"))):
        with open(path, encoding="utf-8") as f:
            yield from strings_in(json.load(f), os.path.relpath(path, assets),
                                  ("text", "title", "selected_title"))
    for folder in ("Scenes", "Prefab"):
        for path in sorted(glob.glob(os.path.join(assets, folder, "**", "*.json"), recursive=True)):
            with open(path, encoding="utf-8") as f:
                yield from labels_in(json.load(f), os.path.relpath(path, assets))
    yield CODE_CHARACTERS, "the game's code"


def strings_in(value, where, keys):
    if isinstance(value, dict):
        for key, item in value.items():
            if key in keys and isinstance(item, str):
                yield item, where
            else:
                yield from strings_in(item, where, keys)
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item, where, keys)


def labels_in(value, where):
    if isinstance(value, dict):
        if value.get("type") == "Label" and isinstance(value.get("text"), str):
            yield value["text"], where
        for item in value.values():
            yield from labels_in(item, where)
    elif isinstance(value, list):
        for item in value:
            yield from labels_in(item, where)


def characters(assets):
    """Each drawn character and the first text that has it."""
    found = {}
    for text, where in texts_of(assets):
        for c in text:
            if c not in "\n\r\t" and c not in found:
                found[c] = (text, where)
    return found


def cmap(path, face=None):
    if path.endswith((".ttc", ".otc")):
        fonts = TTCollection(path).fonts
        chosen = [f for f in fonts if f["name"].getDebugName(1) == face] or fonts[:1]
        return chosen[0].getBestCmap()
    return TTFont(path).getBestCmap()


def load_face(path, face):
    if not path.endswith((".ttc", ".otc")):
        return TTFont(path)
    for index, font in enumerate(TTCollection(path).fonts):
        if font["name"].getDebugName(1) == face:
            return TTFont(path, fontNumber=index)
    sys.exit(f"subset_font: {path} has no face named {face!r}")


def to_truetype(font):
    """The face's CFF outlines as TrueType glyphs, each cubic curve as quadratic ones."""
    glyph_set = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = font.getGlyphOrder()
    glyf.glyphs = {}
    for name in glyf.glyphOrder:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, QUADRATIC_TOLERANCE, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs",
                  "maxInstructionDefs", "maxStackElements", "maxSizeOfInstructions",
                  "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font["maxp"] = maxp
    font["head"].glyphDataFormat = 0
    font["post"].formatType = 3.0  # no glyph names
    for table in ("CFF ", "VORG"):
        if table in font:
            del font[table]
    font.sfntVersion = "\x00\x01\x00\x00"
    font.recalcBBoxes = True


def missing(found, main_cmaps, extra_cmap):
    """Characters that some main face lacks and the extra face does not draw either."""
    return sorted(c for c in found
                  if not c.isspace() and c not in extra_cmap
                  and any(ord(c) not in m for m in main_cmaps))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--main", nargs="+", required=True, help="the main faces: regular, bold")
    parser.add_argument("--source", help="the font file to cut down")
    parser.add_argument("--face", help="in a collection, the family name of the face")
    parser.add_argument("--output", help="where the cut-down face goes")
    parser.add_argument("--check", help="a cut-down face to check, without making one")
    args = parser.parse_args()

    found = characters(args.assets)
    main_cmaps = [cmap(path) for path in args.main]
    if args.check:
        extra = cmap(args.check)
    else:
        if not (args.source and args.output):
            parser.error("--source and --output, or --check")
        wanted = {ord(c) for c in missing(found, main_cmaps, {})}
        font = load_face(args.source, args.face)
        options = subset.Options()
        options.layout_features = []  # the game shapes no text: each character is its glyph
        options.hinting = False       # glyphs are baked as distance fields, never hinted
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # copyright, names, licence
        options.notdef_outline = True
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=wanted)
        cutter.subset(font)
        to_truetype(font)
        os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
        font.save(args.output)
        extra = TTFont(args.output).getBestCmap()
        print(f"subset_font: {len(extra)} characters of {args.face or args.source} in "
              f"{args.output} ({os.path.getsize(args.output)} bytes)")

    lacking = missing(found, main_cmaps, {chr(c) for c in extra})
    for c in lacking:
        text, where = found[c]
        print(f"subset_font: {where}: no shipped font draws {c!r} (U+{ord(c):04X}) of {text!r}",
              file=sys.stderr)
    return 1 if lacking else 0


if __name__ == "__main__":
    sys.exit(main())
