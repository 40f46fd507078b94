# Sourced by the scripts that try the game on a fresh Debian 12 as a newcomer would, in a root
# made by mmdebstrap (its apt variant: no make, git or sudo) in a scratch folder. Needs root
# and the Debian archive.
#
#   fresh_debian_make      # sets $root; removed with what is mounted in it when the script ends
#   fresh_debian_remove    # removes it at once

[ "$(id -u)" -eq 0 ] || { echo "$(basename "$0"): needs root (mmdebstrap, chroot)" >&2; exit 1; }
command -v mmdebstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap

fresh_debian_remove() {
  for mounted in dev/shm dev/pts proc; do umount "$root/$mounted" 2>/dev/null || true; done
  rm -rf "$root"
}

fresh_debian_make() {
  root=$(mktemp -d "${TMPDIR:-/tmp}/cocoa-fresh.XXXXXX")
  trap fresh_debian_remove EXIT
  echo "$(basename "$0"): making a fresh Debian 12 in $root (mmdebstrap, a minute or two)"
  mmdebstrap --quiet --variant=apt --mode=root bookworm "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  echo "127.0.1.1 $(hostname)" >> "$root/etc/hosts"  # sudo looks the host's name up
  # A machine behind a proxy that inspects TLS trusts the proxy's certificate: the host's own
  # local certificates go in too, so that npm reaches its registry from the root as from here.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  mount -t proc proc "$root/proc"
  # What a desktop's /dev has beside the device nodes: apt's terminal and Chromium's memory.
  mkdir -p "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
}
