#!/usr/bin/env bash
# The game as a player installs it: `cmake --install` into a scratch prefix, the desktop
# entry, metainfo and icons checked, then the installed binary run from another folder with a
# scratch home: `check`, a headless minute, the same after the prefix has moved, and the
# clear failure of a binary copied away from its assets.
#
#   installed_game_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/cocoa-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "installed_game: $*" >&2; exit 1; }

prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
id=com.cocoafactory.CocoaFactory
for file in bin/cocoa-factory share/cocoa-factory/Data share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man6/cocoa-factory.6.gz share/doc/cocoa-factory/copyright \
            share/doc/cocoa-factory/changelog.gz; do
  [ -e "$prefix/$file" ] || fail "nothing installed at $file"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$icon")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# A player's session: a home of its own, no XDG folders set, another working folder.
mkdir -p "$scratch/home" "$scratch/elsewhere"
cd "$scratch/elsewhere"
export HOME=$scratch/home
unset XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME
game=$prefix/bin/cocoa-factory
"$game" check
# A normal start keeps the console quiet; its start-up lines are in the log.
console=$("$game" run --headless --seconds 60 2>&1)
[ -z "$console" ] || fail "a normal start wrote to the console: $console"
[ -s "$HOME/.local/share/cocoa-factory/prefs.json" ] || fail "no save in ~/.local/share"
log=$HOME/.local/state/cocoa-factory/cocoa-factory.log
[ -f "$log" ] || fail "no log in ~/.local/state"
! grep -q "Z info " "$log" || fail "the log keeps info lines unless asked: $(grep -m1 'Z info ' "$log")"
grep -q "Z error 不存在qiaokeli$" "$log" || fail "the log does not tell of the new record"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the run left files in its working folder"

# The prefix moved as a whole: the assets are still found beside the binary.
mv "$prefix" "$scratch/moved"
"$scratch/moved/bin/cocoa-factory" check

# The binary alone: one clear line naming where it looked, and --assets still wins.
cp "$scratch/moved/bin/cocoa-factory" "$scratch/alone"
if out=$("$scratch/alone" check 2>&1); then fail "a binary without assets passed check"; fi
case $out in
  *"no assets found"*"$scratch/assets"*"give --assets DIR"*) ;;
  *) fail "a binary without assets said: $out" ;;
esac
"$scratch/alone" check --assets "$scratch/moved/share/cocoa-factory"
echo "installed_game: installed, validated and played from $prefix"
