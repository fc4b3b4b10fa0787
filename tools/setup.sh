# Shared by play.sh and test.sh: installs what is missing and builds.

# Opens on /dev/null each standard stream that the script was started without, as the game does: a relay or a build
# step that writes to a closed one fails, and a file opened later would take its number. The check of standard error
# says nothing where it fails, since its message goes there.
open_closed_streams() {
  true 9>&2 || exec 2>/dev/null
  true 2>/dev/null 9<&0 || exec </dev/null
  true 2>/dev/null 9>&1 || exec >/dev/null
}

wanted_packages() { grep -Ev '^(#|$)' packages.txt; }

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. If the build fails, install your system's equivalents of:" $(wanted_packages) >&2
    return
  fi
  local package missing=() sudo=()
  for package in $(wanted_packages); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    # Asked first, so that a refusal is not taken for a failed download.
    command -v sudo >/dev/null && sudo -v || { ask_root "${missing[@]}"; return 1; }
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # Each step is checked here: the callers may run this where errexit does not apply. Offline, apt-get update only
  # warns unless told that any failure counts.
  "${sudo[@]}" apt-get update --error-on=any || {
    echo "Could not fetch the package lists, so nothing was installed. Check the network connection and try again." >&2
    return 1
  }
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" || return 1
}

# ask_root PACKAGE...
ask_root() {
  echo "These packages are missing: $*" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends $*" >&2
}

# configured_elsewhere FOLDER: whether the build folder was configured for another source folder, as a clone that was
# moved or copied leaves it. Compared as files, so that a path through a link counts as the same folder.
configured_elsewhere() {
  local cache="$1/CMakeCache.txt" source binary
  [ -f "$cache" ] || return 1
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  binary=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  ! [ "$source" -ef . ] || ! [ "$binary" -ef "$1" ]
}

# build PRESET [TARGET]
build() {
  # Without this ccache passes over every file that uses a precompiled header.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # Such a folder's build files name the old paths: building would fail in CMake's own checks, and write there. Without
  # them and ninja's records, everything is configured and built anew; the list of installed files stays.
  if configured_elsewhere "build/$1"; then
    echo "build/$1 was configured in another folder: configuring it again here."
    (cd "build/$1" && rm -rf CMakeCache.txt CMakeFiles build.ninja .ninja_log .ninja_deps)
  fi
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1" ${CI:+-DKIVO_WERROR=ON}
  cmake --build "build/$1" --target "${2:-all}"
}
