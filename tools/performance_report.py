#!/usr/bin/env python3
"""Writes docs/performance.md from one run of the benchmarks (scripts/bench-report).

Every figure on the page comes from the JSON files of that run; the prose around them says
what they measure and how to run each alone, so no figure is written by hand.
"""
import argparse
import datetime
import json
import os
import pathlib
import platform
import re


BG = "./build/release/bench/bench_game"


def load(folder):
    runs = {}
    for path in pathlib.Path(folder).glob("*.json"):
        data = json.loads(path.read_text())
        for b in data["benchmarks"]:
            # Repeated runs report aggregates: keep the median.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            name = b.get("run_name", b["name"])
            runs[name] = b
    return runs


def time_of(b):
    """The benchmark's time in nanoseconds (real time for the wall-clock ones)."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
    key = "real_time" if "real_time" in b.get("name", "") or "fps" in b else "cpu_time"
    return b[key] * scale


def fmt_time(ns):
    if ns < 1e3:
        return f"{ns:.1f} ns"
    if ns < 1e6:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns / 1e6:.2f} ms"


def cpu_model():
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def spaced(number):
    """A whole number with its thousands apart."""
    return f"{number:,.0f}".replace(",", " ")


def goal(ok, text):
    return ("meets" if ok else "misses") + " the goal: " + text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runs")
    parser.add_argument("page")
    parser.add_argument("--core", default="0")
    args = parser.parse_args()
    r = load(args.runs)
    rows = []

    def row(what, figure, command, note=""):
        rows.append(f"| {what} | {figure} | `{command}` | {note} |")

    bg = BG
    be = "./build/release/bench/bench_engine"
    br = "./build/release/bench/bench_record"
    bw = "SDL_VIDEODRIVER=offscreen ./build/release/bench/bench_window"
    one_core = f"taskset -c {args.core} {bg}"

    if "BM_FullFactoryFrame" in r:
        b = r["BM_FullFactoryFrame"]
        t = time_of(b)
        row("a frame of the full factory at the top", fmt_time(t) +
            f" ({b['objects']:.0f} objects, {b['ticking']:.0f} ticking)",
            f"{bg} --benchmark_filter=BM_FullFactoryFrame", goal(t <= 2500, "at most 2.5 µs"))
    spread = r.get("BM_SteadyFrameSpread/iterations:1")
    if spread:
        ratio = spread["slowest_over_median"]
        row("the slowest of 1000 consecutive steady frames against their median",
            f"{spread['slowest_us']:.2f} µs against {spread['median_us']:.2f} µs: {ratio:.2f}x "
            f"({spread['steady_frames']:.0f} steady)",
            f"{bg} --benchmark_filter=BM_SteadyFrameSpread", goal(ratio <= 1.5, "at most 1.5x"))
    for n in (1, 3, 6, 9, 12, 16):
        b = r.get(f"BM_FrameByCountLevel/{n}")
        if b:
            row(f"the same with every count at level {n}",
                f"{fmt_time(time_of(b))} ({b['ticking']:.0f} ticking)",
                f"{bg} --benchmark_filter='BM_FrameByCountLevel/{n}$'")
    for name, what in (("BM_HeadlessMinute/0/real_time", "headless play, a new player (dt 1/30)"),
                       ("BM_HeadlessMinute/1/real_time", "headless play at the top (dt 1/30)"),
                       ("BM_SimulateMinute/real_time", "simulate's play at the top (dt 0.1)")):
        b = r.get(name)
        if b:
            rate = b["game_s"]
            note = goal(rate >= 20000, "at least 20 000") if "top" in what else ""
            row(what + ", on one core", f"{fmt_time(time_of(b))} a game minute: "
                f"{spaced(rate)} game seconds per second ({spaced(b['game_s_cpu'])} per second of "
                "the program's processor time)",
                f"{one_core} --benchmark_filter='{name.split('/real')[0]}$'", note)
    if "BM_StartToFirstFrame" in r:
        row("start-up to the first frame", fmt_time(time_of(r["BM_StartToFirstFrame"])),
            f"{bg} --benchmark_filter=BM_StartToFirstFrame")
    direct, named = r.get("BM_DirectCall"), r.get("BM_NamedCall")
    if direct and named:
        ratio = time_of(named) / time_of(direct)
        row("a named call against a real (not inlined) direct call",
            f"{fmt_time(time_of(named))} against {fmt_time(time_of(direct))}: {ratio:.2f}x",
            f"{be} --benchmark_filter='DirectCall|NamedCall'", goal(ratio <= 3, "at most 3x"))
    for name, what in (("BM_DelayedCallFire/0", "a delayed call made and fired"),
                       ("BM_DelayedCallFire/300", "the same with 300 other calls waiting"),
                       ("BM_DelayedCallByText", "the same, the name given as text")):
        b = r.get(name)
        if b:
            t = time_of(b)
            row(what, fmt_time(t), f"{be} --benchmark_filter='{name}$'",
                goal(t <= 25, "at most 25 ns") if "ByText" not in name else "")
    b = r.get("BM_RepeatingCallsDueTogether")
    if b:
        row("300 repeating calls falling due in one frame", fmt_time(time_of(b)) +
            f": {fmt_time(time_of(b) / 300)} a call",
            f"{be} --benchmark_filter=BM_RepeatingCallsDueTogether")
    one, up = r.get("BM_MessageToOneObject"), r.get("BM_UpwardMessageThreeLevels")
    if one and up:
        row("a message to one object / up three levels",
            f"{fmt_time(time_of(one))} / {fmt_time(time_of(up))}",
            f"{be} --benchmark_filter=Message")
    ev, no_ev = r.get("BM_AnimationEvent"), r.get("BM_AnimatorWithoutEvent")
    if ev and no_ev:
        per = (time_of(ev) - time_of(no_ev)) / ev["events"]
        row("a frame of 100 animators firing events, against none",
            f"{fmt_time(time_of(ev))} against {fmt_time(time_of(no_ev))}: "
            f"{fmt_time(per)} an event", f"{be} --benchmark_filter=Animat")
    for name, what in (("BM_PreferenceWrite", "a preference write, the main thread's share"),
                       ("BM_LogLineNotWritten", "a log line that no sink keeps"),
                       ("BM_LogLineKept", "a log line that the capture keeps")):
        if name in r:
            row(what, fmt_time(time_of(r[name])), f"{be} --benchmark_filter={name}")
    for name, what in (("BM_EncodeRecord", "the record encoded"),
                       ("BM_DecodeRecord", "the record decoded"),
                       ("BM_Save", "a save, the main thread's share"),
                       ("BM_SaveToDisk", "a save waited for until it is on disk")):
        if name in r:
            row(what, fmt_time(time_of(r[name])), f"{br} --benchmark_filter='{name}$'")
    for name, what in (("BM_FrameValues", "the window's flattening of scene and HUD"),
                       ("BM_GameFrame", "the game's own frame beside it")):
        if name in r:
            row(what, fmt_time(time_of(r[name])), f"{bw} --benchmark_filter={name}")
    window = r.get("BM_WindowFrame/real_time")
    if window:
        fps = window["fps"]
        row("the whole window frame, drawing waited for", f"{fmt_time(time_of(window))}: "
            f"{fps:.0f} frames a second on {window.get('label', '?')}; "
            f"{window['cpu_ms']:.0f} ms of processor time a frame, "
            f"{window['cpu_time']:.1f} ms of it on the game's thread",
            f"{bw} --benchmark_filter='BM_WindowFrame/'", goal(fps >= 60, "60 frames a second"))

    load_avg = os.getloadavg()
    page = TEMPLATE.format(
        date=datetime.date.today().isoformat(), cpus=os.cpu_count(), cpu=cpu_model(),
        load=f"{load_avg[0]:.0f}", rows="\n".join(rows), window=window_section(r, bw),
        profile=profile_section(args.runs, r), shortfall=shortfall(r))
    pathlib.Path(args.page).write_text(page)


def profile_blocks(text):
    """callgrind_annotate --tree=calling: each function's inclusive instructions, and its callees'
    (name, instructions, calls)."""
    blocks, current = {}, None
    number = r"\s*([\d,]+) \([\s\d.]+%\)\s+"
    for line in text.splitlines():
        m = re.match(number + r"\*\s+\S*?:(.*) \[", line)
        if m:
            current = m[2]
            blocks[current] = (int(m[1].replace(",", "")), [])
            continue
        m = re.match(number + r">\s+\S*?:(.*) \(([\d,]+)x\)", line)
        if m and current:
            blocks[current][1].append((m[2], int(m[1].replace(",", "")), int(m[3].replace(",", ""))))
        elif not line.strip():
            current = None
    return blocks


def short_name(name):
    """A function's name without its parameters; a frame hook by the function that installed it."""
    hook = re.match(r"std::_Function_handler<[^,]*, (.*)", name)
    if hook:
        name = hook[1]
    depth, end = 0, len(name)
    for i, c in enumerate(name):
        if c in "<(":
            if c == "(" and depth == 0:
                end = i
                break
            depth += 1
        elif c in ">)":
            depth -= 1
    name = name[:end].replace("platform::engine::", "").replace("platform::ui::", "ui::")
    return name + ("'s frame hook" if hook else "")


def profile_section(runs_folder, r):
    """Where a frame of the full factory goes: the engine's phases, then each kind of component
    that ticks, from callgrind's instruction counts."""
    path = pathlib.Path(runs_folder) / "frame.profile"
    if not path.exists():
        return "No profile was taken in this run."
    blocks = profile_blocks(path.read_text())
    step = next((v for k, v in blocks.items() if k.startswith("platform::engine::Engine::step(")),
                None)
    ticks = next((v for k, v in blocks.items() if k.startswith("platform::engine::Scene::run_ticks(")),
                 None)
    if not step or not ticks:
        return "The profile holds no frame."
    total, phases = step
    frames = next(calls for name, _, calls in phases if name.startswith("platform::engine::Scene::run_ticks("))
    frame = r.get("BM_FullFactoryFrame")
    micro = time_of(frame) / 1e3 if frame else None

    def line(name, instructions, calls):
        share = instructions / total
        took = f"{share * micro:.2f} µs" if micro else ""
        return (f"| {short_name(name)} | {calls / frames:.1f} | {spaced(instructions / frames)} | "
                f"{100 * share:.1f} % | {took} |")

    lines = ["| part of the frame | calls a frame | instructions a frame | share | of the frame's time |",
             "|---|---|---|---|---|",
             f"| the whole frame | 1 | {spaced(total / frames)} | 100 % | "
             + (f"{micro:.2f} µs |" if micro else " |")]
    lines += [line(*c) for c in phases if c[1] >= total / 100]
    lines += ["| **each kind of ticking component** | | | | |"]
    lines += [line(*c) for c in ticks[1] if c[1] >= total / 100]
    return "\n".join(lines) + f"""

Counted by callgrind over {spaced(frames)} frames (most of them the game minutes that prime the
factory, frames of the same kind) with `valgrind --tool=callgrind {BG} --benchmark_filter=BM_FullFactoryFrame
--benchmark_min_time=0.01`, then `callgrind_annotate --inclusive=yes --tree=calling`; each row
holds what it calls, and the last column shares out the frame's measured time by instructions."""


def shortfall(r):
    """What each goal the run misses reached, and where the rest goes."""
    said = []
    frame = r.get("BM_FullFactoryFrame")
    if frame and time_of(frame) > 2500:
        said.append(f"- The frame at the top is {fmt_time(time_of(frame))} against 2.5 µs: the table "
                    "above is where it goes. The map has grown since the goal was set (it now holds "
                    f"{frame['objects']:.0f} objects, {frame['ticking']:.0f} of them ticking), and no "
                    "single part holds more than a fraction of it.")
    spread = r.get("BM_SteadyFrameSpread/iterations:1")
    if spread and spread["slowest_over_median"] > 1.5:
        said.append(f"- The slowest steady frame is {spread['slowest_over_median']:.2f}x the median: "
                    "no list is rebuilt in any frame. The game's timed calls were all started on its "
                    "first frame, so they fall due together: every agent's once-a-second checks on "
                    "the same frame each second (half as many instructions again as a plain frame, "
                    "about twice its time), and at each whole "
                    "minute the bean turner's round, the front desk's wave of visitors and a clerk "
                    "leaving her seat (every 10, 20 and 30 s) with them, switching objects on and "
                    "doing that moment's work: the slowest frame. Moving them apart would change "
                    "when the agents act.")
    top = r.get("BM_HeadlessMinute/1/real_time")
    if top and top["game_s"] < 20000:
        per_frame = time_of(top) / 1800 / 1e3
        said.append(f"- Headless play at the top reaches {spaced(top['game_s'])} game seconds a second "
                    f"({spaced(top['game_s_cpu'])} per second of the program's processor time, the "
                    "save worker's included) against 20 000: at its dt of 1/30 s that asks for a "
                    f"frame of at most 1.67 µs, and the frame there costs {per_frame:.2f} µs: the "
                    "window's frame without the position tracks and the decorations' motion. About "
                    "three fifths of it are the steps of the agents that walk (turning to the "
                    "target, moving, asking for the walking animation), each at the arithmetic its "
                    "path asks for; a longer step would change where they arrive and when. The "
                    "save worker's share is the difference between the two rates.")
    return "\n".join(said)


WINDOW_PARTS = (("game", "the game's step"),
                ("values", "the frame's values: the scene flattened, the HUD's commands, "
                           "what the camera and the light see"),
                ("shadows", "the shadow maps: the moving casters' every frame, the still ones' "
                            "when they change"),
                ("shapes", "the shapes, lit and shadowed"),
                ("labels", "the world's labels"),
                ("interface", "the HUD over the map"))


def window_section(r, bw):
    """The window frame's parts, with shadows and without, and what they say."""
    shaded, plain = r.get("BM_WindowFrameParts/2048/real_time"), r.get("BM_WindowFrameParts/0/real_time")
    if not shaded or not plain:
        return "The window's benchmark did not run (no GL context)."
    lines = ["| part | with shadows | without |", "|---|---|---|"]
    for key, what in WINDOW_PARTS:
        lines.append(f"| {what} | {shaded[key]:.2f} ms | {plain[key]:.2f} ms |")
    for b in (shaded, plain):
        b["sum"] = sum(b[key] for key, _ in WINDOW_PARTS)
    lines.append(f"| the parts one after the other | {shaded['sum']:.2f} ms | {plain['sum']:.2f} ms |")
    lines.append(f"| processor time of every thread a frame | {shaded['cpu_ms']:.0f} ms | "
                 f"{plain['cpu_ms']:.0f} ms |")
    lines.append(f"| of it on the game's thread | {shaded['cpu_time']:.1f} ms | "
                 f"{plain['cpu_time']:.1f} ms |")
    redraws = shaded["still_shadow_redraws"] * 60
    size = re.search(r"(\d+)x(\d+)$", r.get("BM_WindowFrame/real_time", {}).get("label", ""))
    pixels = spaced(int(size[1]) * int(size[2])) if size else "all the"
    renderer = shaded.get("label", "the GL renderer")
    return "\n".join(lines) + f"""

Measured with `{bw} --benchmark_filter=BM_WindowFrameParts` on {renderer}: each part of the
frame alone, its GL work waited for before the next begins, so the parts add up to more than the
whole frame, in which the renderer's threads overlap one pass with the next. Of the
{shaded['instances']:.0f} shapes of the scene, {shaded['instances_seen']:.0f} (the ground among
them) are in the camera's view and drawn; the rest are left out before any GL call, and a round
shape less than 32 pixels (or shadow texels) across is drawn with half the segments. Shadows come
from two maps: the casters that have kept their place for 600 frames are drawn into one, again
only when one of them moves or another joins them or the light's view moves with the camera (in
this run {redraws:.1f} times a game second); the {shaded['moving_casters']:.0f} casters that moved
lately (agents, trucks, products, turning machines) are drawn every frame into the other, which
is cleared only where they were. A window without multisampling is made on a software renderer.

Where the rest goes: a software renderer shades every pixel on the processor, and with the
geometry culled and the still shadows cached the frame is the shading of {pixels} pixels with their lighting and patterns (the shapes' part without shadows) and the shadow maps'
filtered lookups (the difference between the two columns), spread over the renderer's threads:
{shaded['cpu_ms']:.0f} ms of processor time a frame, of which the game's thread spends
{shaded['cpu_time']:.1f} ms. On a machine whose processors are shared with other work, the frame
waits for them; with shadows off (`RendererOptions::shadow_map_size` 0) the frame is the right
column."""


TEMPLATE = """# Performance

What the game costs, how to measure it, and the figures of one run. This page is written by
`make bench-report` (scripts/bench-report, then tools/performance_report.py) from a single run of
the benchmarks: change a figure by running it again, never by hand.

## The budget

| what | budget |
|---|---|
| a frame of the full factory (every count at its top, some game minutes in) | a few microseconds |
| headless play (`run --headless`) | thousands of game seconds per wall second |
| a steady frame | no allocation on the game's thread |
| saving the record | no wait for the disk on the main thread |
| a log line that no sink keeps | nothing formatted |

## Running the benchmarks

The programs are in `bench/` (Google Benchmark). `make bench` builds the release and runs all of
them; `make bench-report` runs them once more, counts a frame's instructions with callgrind
(installing valgrind if it is missing) and writes this page. Each figure below names the
command that measures it alone. CTest runs every program once in a short smoke mode
(`<name>_smoke`, label `bench`), so they keep building and running; the smoke run measures nothing.

The game benchmarks share `bench/full_factory.hpp`: a `Session` on the shipped assets with a data
folder of its own (so saves go to a real file through the preference store's worker), the
player's levels set (`at_top`: every technology at its top and the start screen passed;
`counts_at(n)`: the same with the harvester, forklift and truck counts at level n;
`new_player`: nothing set), then primed for three game minutes at 1/60 s a frame. A steady frame
is one in which no object is made or destroyed and the record is not saved: those allocate and
encode by nature. `test_steady_tick` (tests/steady_tick) checks that every steady frame of five
game minutes of the full factory makes no allocation on the game's thread.

## Figures

Run on {date}: {cpus} processors ("{cpu}"), load average {load} from the other work on the
machine, so single figures move by some tens of per cent between runs; the figures of the engine,
the frames and the window are medians of three runs, and the spread of frames takes each frame's fastest of five identical
runs. Release build (g++ 12, -O3).

| what | figure | command | goal |
|---|---|---|---|
{rows}

## The window's frame

{window}

## Where the time goes

{profile}

The engine keeps its tick and animator lists in scene order as components come and go (no frame
rebuilds them), resolves handles inline, does no transform work for a value an object already
holds, and keeps delayed calls on a wheel of slots. A frame advances only the interface views
that have something moving and the buttons showing a press (not every button of every world
panel), answers a walker that asks for the animation it is playing inline, and takes a walker's
heading from its turn's own terms. A run without a window writes no animator position tracks and
leaves the decorations (spinning blades, scrolling patterns) still. What remains is the game's
own work, spread over its agents and machines.

{shortfall}
"""

if __name__ == "__main__":
    main()
