#!/usr/bin/env python3
"""Where the first window lies on private X servers of several sizes: first_window_test.py PATH-OF-KIVO-FARM.

Without --size the whole window lies on the screen, in the phone's shape and at most the phone's size, in the middle;
with --size it takes that size, whatever the screen's.
"""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 120
SKIPPED = 77


@contextlib.contextmanager
def x_server(folder, size):
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, cwd=folder) as server:
        try:
            yield f":{int(server.stdout.readline())}"  # written once it takes connections
        finally:
            server.terminate()
            server.wait()


def window_place(binary, display, data, options):
    """The window's inside, as (x, y, width, height), once the game has shown it."""
    environment = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                       ASAN_OPTIONS="detect_leaks=0")
    command = [binary, "--data-dir", data, *options]
    with subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
        try:
            deadline = time.monotonic() + PATIENCE_SECONDS
            while True:
                assert game.poll() is None, f"The game ended with {game.returncode}"
                assert time.monotonic() < deadline, "Waited in vain for the window"
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kivo Farm"], env=environment,
                                       capture_output=True, text=True).stdout.split()
                if found:
                    time.sleep(0.5)  # for a second placement, once the window is shown
                    geometry = subprocess.check_output(["xdotool", "getwindowgeometry", found[0]], env=environment,
                                                       text=True)
                    return tuple(map(int, re.search(r"Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+)", geometry,
                                                    re.DOTALL).groups()))
                time.sleep(0.2)
        finally:
            game.kill()


def main(binary):
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("Xvfb and xdotool are needed for a private X server")
        return SKIPPED
    cases = [  # the screen, the options, and the window's size: None where it only has to fit
        ((1366, 768), [], None),
        ((800, 600), [], None),
        ((1920, 1200), [], (540, 960)),
        ((800, 600), ["--size", "540x960"], (540, 960)),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as name:
        for screen, options, expected in cases:
            folder = Path(name, f"{screen[0]}x{screen[1]}{''.join(options)}")
            data = folder / "data"
            data.mkdir(parents=True)
            with x_server(folder, screen) as display:
                x, y, width, height = window_place(binary, display, data, options)
            what = f"On a screen of {screen[0]}x{screen[1]} with {options or 'no options'} the window lies at " \
                   f"{x},{y} and is {width}x{height}"
            print(what)
            if expected:
                if (width, height) != expected:
                    failures.append(f"{what}, not {expected[0]}x{expected[1]}")
                continue
            if x < 0 or y <= 0 or x + width > screen[0] or y + height > screen[1]:
                failures.append(f"{what}: not all of it with a title bar above it lies on the screen")
            if abs(width * 16 - height * 9) > 16 or height > 960:
                failures.append(f"{what}: not in the phone's shape at most its size")
            if abs(x + width / 2 - screen[0] / 2) > 1:
                failures.append(f"{what}: not in the middle")
    assert not failures, "\n".join(failures)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
