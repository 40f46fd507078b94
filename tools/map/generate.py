#!/usr/bin/env python3
"""Writes the factory map: the scene files assets/Scenes/factory/*.json with their manifest
assets/Scenes/factory.json, the templates in assets/Prefab/ and the animator assets in
assets/Animations/ that the map uses.

    python3 tools/map/generate.py                 # writes into assets/
    python3 tools/map/generate.py --check assets  # fails when the files there differ

Edit the area scripts beside this one, never the JSON they write.
"""

import argparse
import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animations  # noqa: E402
import drying_yard  # noqa: E402
import forklifts  # noqa: E402
import game  # noqa: E402
import ground  # noqa: E402
import management  # noqa: E402
import milk_farm  # noqa: E402
import planting  # noqa: E402
import prefabs  # noqa: E402
import production_lines  # noqa: E402
import scenery  # noqa: E402
import trucks  # noqa: E402
import warehouse  # noqa: E402
from mapkit import dump, scene_json  # noqa: E402

SCENE_DIR = "Scenes/factory"


class Refs:
    """What the areas hand the world owner: its fields, the characters and the ground labels,
    and the spots one area places for another."""

    def __init__(self):
        self.fields = {}
        self.characters = []
        self.ground_labels = []
        self.spots = {}


def assets():
    """Every file written, by its path below the assets folder, in manifest order."""
    refs = Refs()
    scenes = {}
    scenes[ground.FILE] = ground.build(refs)
    scenes[planting.FILE] = planting.build(refs)
    scenes[forklifts.FILE] = forklifts.build(refs)
    scenes[drying_yard.FILE] = drying_yard.build(refs)
    scenes[trucks.FILE] = trucks.build(refs)
    scenes[warehouse.FILE], warehouse_paths = warehouse.build(refs, refs.fields["_货车装货点"])
    scenes[production_lines.FILE] = production_lines.build(refs, warehouse_paths)
    scenes[milk_farm.FILE] = milk_farm.build(refs)
    scenes[management.FILE] = management.build(refs, refs.spots["巡逻员生产线点"])
    scenes[scenery.FILE] = scenery.build(refs)
    # The world owner's file comes first: GameInit is created before every other object.
    order = [game.FILE, *scenes]
    scenes[game.FILE] = game.build(refs)

    files = {f"{SCENE_DIR}/{name}.json": scene_json(scenes[name]) for name in order}
    files[f"{SCENE_DIR}.json"] = {"include": [f"{SCENE_DIR}/{name}" for name in order]}
    for path, data in {**prefabs.build(), **planting.templates(), **animations.build()}.items():
        files[f"{path}.json"] = data
    return {path: dump(data) for path, data in files.items()}


def write(root, files):
    for path, text in files.items():
        target = os.path.join(root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(text)


def check(root, files):
    """The files as the scripts write them now against those in `root`; also reports scene
    files in the map's folder that the scripts no longer write."""
    problems = []
    with tempfile.TemporaryDirectory() as fresh:
        write(fresh, files)
        for path in files:
            committed = os.path.join(root, path)
            if not os.path.exists(committed):
                problems.append(f"{path}: missing")
            elif not filecmp.cmp(committed, os.path.join(fresh, path), shallow=False):
                problems.append(f"{path}: differs from what tools/map writes")
    scene_dir = os.path.join(root, SCENE_DIR)
    if os.path.isdir(scene_dir):
        for name in sorted(os.listdir(scene_dir)):
            if f"{SCENE_DIR}/{name}" not in files:
                problems.append(f"{SCENE_DIR}/{name}: not written by tools/map")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", metavar="ASSETS", help="compare with the files in ASSETS")
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets"),
                        help="the assets folder to write (default: the repository's)")
    args = parser.parse_args()
    files = assets()
    if args.check:
        problems = check(args.check, files)
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            print("regenerate with: python3 tools/map/generate.py", file=sys.stderr)
            return 1
        print(f"map: {len(files)} files as generated")
        return 0
    write(os.path.normpath(args.out), files)
    print(f"map: wrote {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
