#!/usr/bin/env python3
"""Builds a small tree with the real play.sh, test.sh and set-up, then moves or copies it, as a player may a clone, and
plays and tests it again there: moved_clone_test.py SOURCE-FOLDER.

The tree's program is made by a build step that names the source folder, as the game's own build names its data
folder, so a program that was not built again for the new place shows the old one.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# A glob checked at each build, as the game's tests list their scripts: its check is what fails first in a moved tree.
CMAKE_LISTS = """cmake_minimum_required(VERSION 3.25)
project(Tree NONE)
option(KIVO_WERROR "")
file(GLOB scripts CONFIGURE_DEPENDS scripts/*.play)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/bin/kivo-farm COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P
                   ${PROJECT_SOURCE_DIR}/program.cmake DEPENDS program.cmake)
add_custom_target(kivo-farm ALL DEPENDS ${PROJECT_BINARY_DIR}/bin/kivo-farm)
enable_testing()
add_test(NAME Source COMMAND bin/kivo-farm)
set_tests_properties(Source PROPERTIES PASS_REGULAR_EXPRESSION "^${PROJECT_SOURCE_DIR} \\n$")
"""

PROGRAM = """file(WRITE bin/kivo-farm "#!/bin/sh\\necho \\"${SOURCE} $*\\"\\n")
file(CHMOD bin/kivo-farm PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
"""

# The list of what an install put where, named as the install names it.
INSTALLED = "install_manifest.txt"
INSTALLED_FILES = "/opt/kivo-farm/bin/kivo-farm\n"

PRESETS = """{"version": 6, "configurePresets": [
  {"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}]}
"""


def make_tree(source, tree):
    for name in ("play.sh", "test.sh", "tools/setup.sh"):
        (tree / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, tree / name)
    (tree / "scripts").mkdir()
    (tree / "scripts/first.play").write_text("")
    (tree / "packages.txt").write_text("# what this tree needs\ncmake\nninja-build\n")
    (tree / "CMakeLists.txt").write_text(CMAKE_LISTS)
    (tree / "program.cmake").write_text(PROGRAM)
    (tree / "CMakePresets.json").write_text(PRESETS)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=120)


def assert_plays_and_tests(tree, old=None):
    """The tree plays and tests, and then nothing in its build folder names the `old` place but the list of what was
    installed from it, which its removal needs."""
    played = run(tree / "play.sh", "--version")
    assert played.returncode == 0 and played.stdout.endswith(f"\n{tree.resolve()} --version\n"), played
    tested = run(tree / "test.sh")
    assert tested.returncode == 0 and "100% tests passed" in tested.stdout, tested
    build = tree / "build/release"
    if old:
        naming = [path for path in build.rglob("*") if path.is_file() and str(old).encode() in path.read_bytes()]
        assert naming == [], f"{naming} name the old place"
        assert (build / INSTALLED).read_text() == INSTALLED_FILES, "The list of installed files was lost"


def snapshot(folder):
    return {path: path.stat().st_mtime_ns for path in folder.rglob("*")}


def main(source):
    source = Path(source).resolve()
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name).resolve()
        first = folder / "first clone"
        first.mkdir()
        make_tree(source, first)
        assert_plays_and_tests(first)
        (first / "build/release" / INSTALLED).write_text(INSTALLED_FILES)

        # A copy: the first tree stays as it was, and nothing is written there.
        before = snapshot(first)
        copy = folder / "copy"
        shutil.copytree(first, copy, symlinks=True)
        assert_plays_and_tests(copy, first)
        assert snapshot(first) == before, "Building the copy changed the first tree"

        # A move, by a path through a link: nothing comes back at the old place, and the link counts as the folder.
        moved = folder / "moved"
        first.rename(moved)
        assert_plays_and_tests(moved, first)
        assert not first.exists(), "Building the moved tree wrote at its old place"
        (folder / "link").symlink_to(moved)
        configured = (moved / "build/release/CMakeCache.txt").stat().st_mtime_ns
        assert_plays_and_tests(folder / "link")
        assert (moved / "build/release/CMakeCache.txt").stat().st_mtime_ns == configured, "A link configured it again"


if __name__ == "__main__":
    main(sys.argv[1])
