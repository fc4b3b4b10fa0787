#!/usr/bin/env bash
# Builds Kivo Farm and starts it. Options are passed on to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(cd "$root" && source tools/setup.sh && install_packages && build release kivo-farm)
exec "$root/build/release/bin/kivo-farm" "$@"
