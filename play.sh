#!/usr/bin/env bash
# Builds Kivo Farm and starts it. Options are passed on to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"
open_closed_streams

build_game() { (cd "$root" && install_packages && build release kivo-farm); }

# Passes its input on for as long as that can be written, then reads the rest unseen: where nobody reads play.sh's
# output any more, as in `./play.sh | head -1`, the build would end at its next line and the game would not start.
pass_on() {
  trap '' PIPE
  cat 2>/dev/null || cat >/dev/null
}

if [ -t 1 ] && [ -t 2 ]; then
  build_game
else
  # Each of the build's outputs through its own relay: standard error through the inner one.
  { build_game 2>&1 >&3 3>&- | pass_on >&2; } 3>&1 | pass_on
fi
exec "$root/build/release/bin/kivo-farm" "$@"
