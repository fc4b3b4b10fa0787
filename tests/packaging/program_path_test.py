#!/usr/bin/env python3
"""How a program of the game finds the game's files: program_path_test.py CASE BUILD-FOLDER.

without-proc: the build tree's programs play where /proc is not mounted. That takes a mount namespace, which takes
root or a user namespace of the test's own: the case is skipped (exit 77) where neither can be made.
moved: a program that is not where the build put it says what to do. In a moved build tree it is told to build again,
alone elsewhere to run the game from its build, and a test fixture that cannot find the files fails with those words.
without-build: a program without the game's files beside it whose build is gone is taken for an installed game and
told to install it again. Hiding the build takes a mount namespace too.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

PATIENCE_SECONDS = 600
SKIPPED = 77
# Anyone but root is root in a user namespace of its own there.
UNSHARE = ["unshare", "--mount", "--fork"] + ([] if os.geteuid() == 0 else ["--user", "--map-root-user"])
HIDE_PROC = UNSHARE + ["sh", "-c", 'mount -t tmpfs none /proc && exec "$@"', "hide-proc"]
HIDE_FOLDER = UNSHARE + ["sh", "-c", 'mount -t tmpfs none "$1" && shift && exec "$@"', "hide"]


def hiding_or_skip(command, probe, what):
    """Skips the test where `command` cannot hide what the `probe` command shows hidden."""
    probed = subprocess.run(command + probe, capture_output=True, text=True)
    if probed.returncode != 0:
        print(f"Skipped: {what} cannot be hidden here ({probed.stderr.strip()})")
        sys.exit(SKIPPED)


def without_proc(build):
    hiding_or_skip(HIDE_PROC, ["test", "!", "-e", "/proc/self"], "/proc")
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
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "moved/bin").mkdir(parents=True)
        (folder / "moved/CMakeCache.txt").touch()
        rebuild = ["this program was built in", "Build the game again."]
        copied = [f"this program was copied out of its build to {folder / 'alone'}, and they are not beside it",
                  f"Run the game from {build / 'bin'}, or install it."]
        cases = [(folder / "moved/bin", rebuild + [str(folder / "moved/bin")], "Install"),
                 (folder / "alone", copied, "again")]
        for where, words, unwanted in cases:
            assert_refused([place(build / "bin/kivo-drive", where)], words, unwanted)

        tests = place(build / "bin/kivo-tests", folder / "moved/bin")
        ran = subprocess.run([tests, "--gtest_filter=TemplateTest.EventListsCallNamedActions"], capture_output=True,
                             text=True, timeout=PATIENCE_SECONDS)
        assert ran.returncode == 1, f"The fixture ended with {ran.returncode}: {ran.stdout} {ran.stderr}"
        assert all(word in ran.stdout for word in rebuild), f"{rebuild} not in {ran.stdout}"


def without_build(build):
    hiding_or_skip(HIDE_FOLDER, [build, "test", "!", "-e", build / "CMakeCache.txt"], "The build")
    with tempfile.TemporaryDirectory() as name:
        drive = Path(shutil.copy2(build / "bin/kivo-drive", name))
        words = [f"there is no folder {Path(name).resolve().parent}/", "Install the game again."]
        assert_refused(HIDE_FOLDER + [build, drive], words, "Run the game from")


def assert_refused(command, words, unwanted):
    played = subprocess.run(command + ["-"], input="start\n", capture_output=True, text=True, timeout=PATIENCE_SECONDS)
    assert played.returncode == 1, f"{command} ended with {played.returncode}: {played.stderr}"
    assert all(word in played.stderr for word in words), f"{words} not in {played.stderr}"
    assert unwanted not in played.stderr, f"{command} says {played.stderr}"


if __name__ == "__main__":
    cases = {"without-proc": without_proc, "moved": moved, "without-build": without_build}
    cases[sys.argv[1]](Path(sys.argv[2]).resolve())
