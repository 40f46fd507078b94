#!/usr/bin/env bash
# Takes the README's screenshots with the game's own window, on SDL's offscreen driver: the
# start screen of a new player, the HUD over the factory of a player who has played a while
# (with the income of its sales), the planting area's technology panel opened the way a player
# opens it (the task on the HUD, then "go to the task"), the same panel with money to spare and
# with too little, a new plot's reveal with the pop-up that follows it, a grown factory in
# each quality setting; what a level adds (and a level that adds nothing now, with the map's sign
# over the slowest station), the cap box, the stars' bonus and the next star, a first-time hint,
# and the offline panel while the doubling rests.
#
#   tools/take_screenshots.sh [path/to/cocoa-factory]    # writes docs/images/*.png
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/release/cocoa-factory}"
out="$root/docs/images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

shot() {  # data dir, picture, seconds, script lines
  local data="$1" picture="$2" seconds="$3" script="$work/$(basename "$2").txt"
  printf '%s\n' "${@:4}" > "$script"
  "$game" play --data-dir "$data" --screenshot "$out/$picture" --seconds "$seconds" \
    --script "$script" --log-level error
}

# A record under the game's preference key, changed by a Python expression on `record` (and on
# `prefs`, the other preferences); a player who has seen the first-time hints unless the
# expression sets `hints` false.
store_record() {  # data dir, record file or "new", change
  mkdir -p "$1"
  if [ "$2" = new ]; then
    "$game" run --headless --seconds 0.5 --data-dir "$1" --log-level error
    python3 - "$1/prefs.json" "$3" <<'EOF'
import json, sys, time
prefs = json.load(open(sys.argv[1]))
record = json.loads(prefs["moppnlgd"])
hints = True
exec(sys.argv[2])
if hints:
    for key in ("hint.tasks", "hint.boosts", "hint.area_upgrade", "hint.unlock_spots"):
        prefs[key] = "seen"
prefs["moppnlgd"] = json.dumps(record, ensure_ascii=False)
json.dump(prefs, open(sys.argv[1], "w"), ensure_ascii=False)
EOF
  else
    python3 - "$1/prefs.json" "$2" <<'EOF'
import json, sys
record = json.load(open(sys.argv[2]))
prefs = {"moppnlgd": json.dumps(record, ensure_ascii=False)}
for key in ("hint.tasks", "hint.boosts", "hint.area_upgrade", "hint.unlock_spots"):
    prefs[key] = "seen"
json.dump(prefs, open(sys.argv[1], "w"), ensure_ascii=False)
EOF
  fi
}

mkdir -p "$out"
shot "$work/new" start-screen.png 2 "# the start screen as a new player first sees it"

# A player some levels in, a minute and a half after starting: the HUD tells of the sales.
store_record "$work/played" new 'record["新手引导已完成"] = True; record["金币"] = 1200
record["当前星级"] = 1
for t, level in (("人工数量", 2), ("叉车数量", 2), ("采集速度", 3), ("商品售价", 3), ("叉车容量", 3)):
    record["科技数据"][t]["等级"] = level'
shot "$work/played" hud-over-factory.png 100 "0.5 click 点击进入游戏按钮"

store_record "$work/tutored" new 'record["新手引导已完成"] = True'
shot "$work/tutored" technology-panel.png 4 \
  "0.5 click 点击进入游戏按钮" "1.5 click 任务未完成" "2.5 click 未完成"

store_record "$work/rich" new 'record["新手引导已完成"] = True; record["金币"] = 5000'
shot "$work/rich" panel-affordable.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 种植区按钮"

store_record "$work/poor" new 'record["新手引导已完成"] = True; record["金币"] = 30'
shot "$work/poor" panel-unaffordable.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 种植区按钮"

# Every planting technology at its cap: the area rises and opens its second plot. Each picture
# starts from the same record (a run saves what it did).
for picture in reveal-new-plot.png:2.4 reveal-reward.png:4.6; do
  store_record "$work/${picture%%:*}" new 'record["新手引导已完成"] = True
for t in ("采集速度", "人工数量", "叉车容量", "叉车数量", "生长时间"):
    record["科技数据"][t]["等级"] = 100'
  shot "$work/${picture%%:*}" "${picture%%:*}" "${picture##*:}" \
    "0.5 click 点击进入游戏按钮" "1 click 种植区按钮" "1.5 click 区域升级按钮"
done

# The factory of six hours' play in each quality setting (docs/frontend.md): Auto's first look
# (the medium tier), High, Low and Battery, all from the same record.
"$game" simulate --hours 6 --report "$work/six.json" > /dev/null
python3 - "$work/six.json" "$work/six-hours.json" <<'EOF'
import datetime, json, sys
record = json.load(open(sys.argv[1]))["record"]
record["离线时间"] = datetime.datetime.now(datetime.timezone.utc).isoformat()  # no time away
json.dump(record, open(sys.argv[2], "w"), ensure_ascii=False)
EOF
printf '0.5 click 点击进入游戏按钮\n' > "$work/enter.txt"
for quality in auto high low battery; do
  store_record "$work/$quality" "$work/six-hours.json"
  "$game" play --data-dir "$work/$quality" --screenshot "$out/quality-$quality.png" --seconds 12 \
    --quality "$quality" --script "$work/enter.txt" --log-level error
done

# At a new player's start the forklift holds the chain back: Harvest Speed adds nothing now and
# Forklift Load pays; the map signs the slowest station.
store_record "$work/no-gain" new 'record["新手引导已完成"] = True; record["金币"] = 5000'
shot "$work/no-gain" panel-no-gain.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 种植区按钮"
store_record "$work/gain" new 'record["新手引导已完成"] = True; record["金币"] = 5000'
shot "$work/gain" panel-gain.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 种植区按钮" \
  "2.5 click 叉车容量"
store_record "$work/cap" new 'record["新手引导已完成"] = True; record["科技数据"]["采集速度"]["等级"] = 3'
shot "$work/cap" panel-cap.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 种植区按钮"

# Two stars of every area at Lv.4 and Lv.7: their bonus under the stars, the next one's rule.
store_record "$work/stars" new 'record["新手引导已完成"] = True; record["当前星级"] = 2
for area in ("种植区", "生产区", "管理区"):
    record["科技数据"][area]["等级"] = 7'
shot "$work/stars" stars-bonus.png 3 "0.5 click 点击进入游戏按钮" "1.5 click 设置按钮"

store_record "$work/hint" new 'record["新手引导已完成"] = True; hints = False'
shot "$work/hint" first-time-hint.png 3 "0.5 click 点击进入游戏按钮"

# Back after three hours, the doubled collection used five hours ago comes back later.
store_record "$work/away" new 'record["新手引导已完成"] = True
record["离线时间"] = time.strftime("%Y-%m-%dT%H:%M:%S.0000000Z", time.gmtime(time.time() - 3 * 3600))
for t, level in (("叉车容量", 9), ("商品售价", 9), ("人工数量", 3), ("叉车数量", 3)):
    record["科技数据"][t]["等级"] = level
prefs["offline.doubler_ready_at"] = str(int(time.time()) + 3 * 3600)'
shot "$work/away" offline-doubling-rests.png 3 "0.5 click 点击进入游戏按钮"

echo "take_screenshots: wrote $out/start-screen.png, hud-over-factory.png, technology-panel.png," \
  "panel-affordable.png, panel-unaffordable.png, reveal-new-plot.png, reveal-reward.png," \
  "quality-auto.png, quality-high.png, quality-low.png, quality-battery.png, panel-no-gain.png," \
  "panel-gain.png, panel-cap.png, stars-bonus.png, first-time-hint.png, offline-doubling-rests.png"
