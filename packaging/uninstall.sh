#!/usr/bin/env bash
# Removes the game that `cmake --install BUILD-FOLDER` installed, whatever its prefix: uninstall.sh BUILD-FOLDER.
# The files that the install listed go, then the folders of the game's own files that this leaves empty. A folder that
# holds anything else stays, and so do the shared ones, such as bin, which a system may keep empty.
set -euo pipefail
[ $# -eq 1 ] || { echo "Name the build folder that the game was installed from: $0 build/release" >&2; exit 2; }
manifest="$1/install_manifest.txt"
[ -f "$manifest" ] || { echo "There is no $manifest: nothing was installed from $1." >&2; exit 1; }

# CMake ends the list without a line break.
any_listed_file_is_there() {
  local file
  while IFS= read -r file || [ -n "$file" ]; do
    if [ -e "$file" ] || [ -L "$file" ]; then return 0; fi
  done < "$manifest"
  return 1
}

if ! any_listed_file_is_there; then
  echo "None of the files that $manifest lists is there, so nothing was removed: the game was removed already, or" \
    "installed from another build folder." >&2
  exit 1
fi
xargs -r -d '\n' rm -f -- < "$manifest"
# The game's own files lie in one folder, named for it, under games beside the applications folder that holds its
# desktop entry. Found from that entry, it is the same whatever the folders above the prefix are called.
sed -n 's|/applications/kivo-farm\.desktop$||p' "$manifest" | sort -u | while IFS= read -r data; do
  [ ! -d "$data/games/kivo-farm" ] || find "$data/games/kivo-farm" -depth -type d -empty -delete
done
