#!/usr/bin/env bash
# Removes the game that `cmake --install BUILD-FOLDER` installed, whatever its prefix: uninstall.sh BUILD-FOLDER.
# The files that the install listed go, then the folders of the game's own files that this leaves empty. A folder that
# holds anything else stays, and so do the shared ones, such as bin, which a system may keep empty.
set -euo pipefail
[ $# -eq 1 ] || { echo "Name the build folder that the game was installed from: $0 build/release" >&2; exit 2; }
manifest="$1/install_manifest.txt"
[ -f "$manifest" ] || { echo "There is no $manifest: nothing was installed from $1." >&2; exit 1; }
xargs -r -d '\n' rm -f -- < "$manifest"
# The game's own files lie in one folder, named for it, under share/games.
sed -n 's|^\(/.*/games/kivo-farm\)/.*|\1|p' "$manifest" | sort -u | while IFS= read -r folder; do
  [ ! -d "$folder" ] || find "$folder" -depth -type d -empty -delete
done
