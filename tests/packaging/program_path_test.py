#!/usr/bin/env python3
"""How a program of the game finds the game's files: program_path_test.py CASE BUILD-FOLDER.

without-proc: the build tree's programs play where /proc is not mounted. That takes a mount namespace, so root: the
case is skipped (exit 77) where it cannot be made.
moved: a program that is not where the build put it says what to do. In a moved build tree it is told to build again,
alone elsewhere to install again, and a test fixture that cannot find the files fails with those words.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

PATIENCE_SECONDS = 600
SKIPPED = 77
HIDE_PROC = ["unshare", "--mount", "--fork", "sh", "-c", 'mount -t tmpfs none /proc && exec "$@"', "hide-proc"]


def without_proc(build):
    probe = subprocess.run(HIDE_PROC + ["test", "!", "-e", "/proc/self"], capture_output=True, text=True)
    if probe.returncode != 0:
        print(f"Skipped: /proc cannot be hidden here ({probe.stderr.strip()})")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as data:
        # By a relative path, from the folder of its start.
        played = subprocess.run(HIDE_PROC + ["bin/kivo-drive", "--data-dir", data, "-"], cwd=build, input="start\n",
                                capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        assert played.returncode == 0, f"Without /proc kivo-drive ended with {played.returncode}: {played.stderr}"
        assert (Path(data) / "gameDB").is_file(), "Without /proc kivo-drive saved nothing"


def place(program, folder):
    """A copy of the program in the folder: a hard link where it can be, since the tests' program is large."""
    folder.mkdir(parents=True, exist_ok=True)
    try:
        os.link(program, folder / program.name)
    except OSError:
        shutil.copy2(program, folder)
    return folder / program.name


def moved(build):
    # Inside the build folder, so that hard links can be made; the folder itself is no build's bin.
    with tempfile.TemporaryDirectory(dir=build) as name:
        folder = Path(name)
        (folder / "moved/bin").mkdir(parents=True)
        (folder / "moved/CMakeCache.txt").touch()
        rebuild = ["this program was built in", "Build the game again."]
        cases = [(folder / "moved/bin", rebuild + [str(folder / "moved/bin")], "Install"),
                 (folder / "alone", [f"there is no folder {folder}/", "Install the game again."], "Build")]
        for where, words, unwanted in cases:
            drive = place(build / "bin/kivo-drive", where)
            played = subprocess.run([drive, "-"], input="start\n", capture_output=True, text=True,
                                    timeout=PATIENCE_SECONDS)
            assert played.returncode == 1, f"{drive} ended with {played.returncode}: {played.stderr}"
            assert all(word in played.stderr for word in words), f"{words} not in {played.stderr}"
            assert unwanted not in played.stderr, f"{drive} says {played.stderr}"

        tests = place(build / "bin/kivo-tests", folder / "moved/bin")
        ran = subprocess.run([tests, "--gtest_filter=TemplateTest.EventListsCallNamedActions"], capture_output=True,
                             text=True, timeout=PATIENCE_SECONDS)
        assert ran.returncode == 1, f"The fixture ended with {ran.returncode}: {ran.stdout} {ran.stderr}"
        assert all(word in ran.stdout for word in rebuild), f"{rebuild} not in {ran.stdout}"


if __name__ == "__main__":
    {"without-proc": without_proc, "moved": moved}[sys.argv[1]](Path(sys.argv[2]).resolve())
