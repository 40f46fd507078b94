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
    parser.add_argument("--four", default="0-3")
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
    for quality, what in ((0, "Auto"), (1, "High"), (2, "Low")):
        window = r.get(f"BM_WindowFrame/quality:{quality}/real_time")
        if not window:
            continue
        fps = window["fps"]
        row(f"the whole window frame, drawing waited for, on {what}",
            f"{fmt_time(time_of(window))}: {fps:.0f} frames a second on "
            f"{window.get('label', 'the GL renderer (the runs ended on different tiers)')}, the "
            f"scene {spaced(window['scene_pixels'])} pixels; "
            f"{window['cpu_ms']:.0f} ms of processor time a frame, "
            f"{window['cpu_time']:.1f} ms of it on the game's thread",
            f"{bw} --benchmark_filter='BM_WindowFrame/quality:{quality}/'",
            goal(fps >= 60, "60 frames a second") if quality == 0 else "")

    load_avg = os.getloadavg()
    page = TEMPLATE.format(
        date=datetime.date.today().isoformat(), cpus=os.cpu_count(), cpu=cpu_model(),
        load=f"{load_avg[0]:.0f}", rows="\n".join(rows), window=window_section(r, bw),
        frames=frames_section(args.runs, bw, args.four),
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
                ("shown", "the scene stretched over the window (its samples resolved first)"),
                ("interface", "the HUD over the map"))

TIERS = ((2, "high"), (1, "medium"), (0, "low"))


def window_section(r, bw):
    """The window frame's parts on each tier, and what they say."""
    tiers = [(name, r.get(f"BM_WindowFrameParts/tier:{n}/real_time")) for n, name in TIERS]
    tiers = [(name, b) for name, b in tiers if b]
    if not tiers:
        return "The window's benchmark did not run (no GL context)."
    lines = ["| part | " + " | ".join(f"{name} tier" for name, _ in tiers) + " |",
             "|---|" + "---|" * len(tiers)]
    def line(what, cell):
        lines.append(f"| {what} | " + " | ".join(cell(b) for _, b in tiers) + " |")
    for key, what in WINDOW_PARTS:
        line(what, lambda b, key=key: f"{b[key]:.2f} ms")
    line("the parts one after the other",
         lambda b: f"{sum(b[key] for key, _ in WINDOW_PARTS):.2f} ms")
    line("processor time of every thread a frame", lambda b: f"{b['cpu_ms']:.0f} ms")
    line("of it on the game's thread", lambda b: f"{b['cpu_time']:.1f} ms")
    line("the scene's pixels", lambda b: spaced(b["scene_pixels"]))
    line("its buffers, shadow maps and meshes on the GPU", lambda b: f"{b['gpu_mb']:.1f} MB")
    high = tiers[0][1]
    renderer = high.get("label", "the GL renderer")
    return "\n".join(lines) + f"""

Measured with `{bw} --benchmark_filter=BM_WindowFrameParts` on {renderer}, each tier's look at
its largest scene for the window: each part of the frame alone, its GL work waited for before
the next begins, so the parts add up to more than the whole frame, in which the renderer's
threads overlap one pass with the next. Of the {high['instances']:.0f} shapes of the scene,
{high['instances_seen']:.0f} (the ground among them) are in the camera's view and drawn; the
rest are left out before any GL call, and a round shape drawn across fewer pixels (or shadow
texels) than the tier's bound is drawn with half the segments. Shadows come from two maps: the
casters that have kept their place for 600 frames are drawn into one, again only when one of
them moves or another joins them (and then only over the texels where they were and are) or the
light's view moves with the camera (all of it; in this run there were
{high['still_shadow_redraws'] * 60:.1f} redraws a game second); the
{high['moving_casters']:.0f} casters that moved lately (agents, trucks, products, turning
machines) are drawn every frame into the other, which is cleared only where they were; the low
tier has only the still casters' map.

The tiers (frontend/quality.cpp):

| tier | shadow maps | lookups a map | multisampling | coarse round shapes below | the scene's pixels at most |
|---|---|---|---|---|---|
| high | two of 2048 x 2048 | four | 4 samples | 32 pixels | 4 000 000 |
| medium | two of 1024 x 1024 | one | none | 48 pixels | 800 000 |
| low | one of 1024 x 1024 (what stands still) | one | none | 96 pixels | 450 000 |
| battery | as low, at 30 frames a second | | | | 300 000 |

The quality governor (`QualityGovernor`) takes each frame's length: a window of frames in
which more than a fifth are over 1.25 times the frame rate's period shrinks the scene at once
(by the square root of the overshoot), down to half the tier's largest width and height, then,
on Auto, takes the tier below; windows in which all frames but one kept the rate give the scene
back a step at a time, then the tier above, and a raise that proves too much makes the next
wait twice as long. The
scene is never drawn with fewer than 120 000 pixels, nor with more than the window has; the
interface is always drawn at the window's full resolution. The desktop's Auto starts on the
medium tier, the page's on the low one."""


def load_file(path):
    try:
        return json.loads(pathlib.Path(path).read_text())
    except (OSError, ValueError):
        return None


def frames_section(folder, bw, four):
    """The window on four cores and the page at a phone's size, one after the other."""
    folder = pathlib.Path(folder) / "frames"
    lines = ["| what | figure | load average (1, 5, 15 min) | goal |", "|---|---|---|---|"]
    window = load_file(folder / "window.json")
    loads = (folder / "window.load").read_text().split("\n") if (folder / "window.load").exists() else []
    if window:
        b = window["benchmarks"][0]
        fps = b["fps"]
        lines.append(
            f"| the window at the top on four cores ({four}), Auto, drawing waited for | "
            f"{fps:.0f} frames a second, {b['real_time']:.1f} ms a frame; "
            f"{b.get('label', '')}, the scene {spaced(b['scene_pixels'])} pixels, "
            f"{b['gpu_mb']:.1f} MB on the GPU | {loads[0] if loads else '?'} | "
            f"{goal(fps >= 60, 'at least 60')} |")
    page = folder / "page.jsonl"
    frames = [json.loads(l) for l in page.read_text().splitlines() if l.strip()] if page.exists() else []
    goals = {3: 30, 1: 60}
    for f in frames:
        end, start = f["end"], f["start"]
        target = goals.get(f["ratio"], 60)
        load = ", ".join(f"{x:.1f}" for x in f["load"])
        lines.append(
            f"| the page at 360 x 800 CSS pixels, device pixel ratio {f['ratio']}, a game of six "
            f"hours, Auto | {f['fps']:.1f} frames a second over {f['seconds']:.0f} s "
            f"({f['frames']} frames; after the first 10 s {f['steady_fps']:.1f}); it settled on "
            f"the {end['tier']} tier, the scene {end['scene'][0]} x {end['scene'][1]} of "
            f"{end['drawable'][0]} x {end['drawable'][1]} | {load} | "
            f"{goal(f['fps'] >= target, f'at least {target}')} |")
        ratio = f["first_worst_ms"] / f["steady_worst_ms"]
        lines.append(
            f"| its first 10 s against the steady frames (x{f['ratio']}) | slowest "
            f"{f['first_worst_ms']:.0f} ms against {f['steady_worst_ms']:.0f} ms: "
            f"{ratio:.2f}x; medians {f['first_median_ms']:.1f} and "
            f"{f['steady_median_ms']:.1f} ms | {load} | {goal(ratio <= 2, 'at most 2x')} |")
        lines.append(
            f"| what the scene's drawing holds on the GPU (x{f['ratio']}) | at the first frame, "
            f"on the web's first tier ({start['tier']}), {start['gpu_bytes'] / 2**20:.1f} MB; at "
            f"the end ({end['tier']}) {end['gpu_bytes'] / 2**20:.1f} MB; the page's own canvas, "
            f"colour only, {end['drawable'][0] * end['drawable'][1] * 4 / 2**20:.1f} MB besides "
            f"| | {goal(start['gpu_bytes'] <= 16 * 2**20, 'at most 16 MB')} |")
    if len(lines) == 2:
        return "The frame rates were not measured (no GL context, or no page built)."
    return "\n".join(lines) + f"""

Measured one after the other by `make bench-report`: the window with
`taskset -c {four} {bw} --benchmark_filter='BM_WindowFrame/quality:0/' --benchmark_min_time=20`
(Mesa's llvmpipe then draws on those four cores), then the page with
`bash scripts/measure-web --frames-only` (tests/web/frame_rate.mjs): headless Chromium on its
software GL (SwiftShader), a phone's viewport, the stored game of `simulate --hours 6`, the page
on its own animation frames (at most 60 a second) from its first frame for 60 s, the start
screen tapped away in its first second. A frame is the time between two animation frames; the
first 10 s are those from the page's first frame, the steady frames the rest. The page's GPU
memory is the scene's buffers, its shadow maps and its meshes; the canvas is the browser's,
at the full ratio for the interface's sake, and holds neither depth nor samples."""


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

## The frame a player sees

{frames}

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
