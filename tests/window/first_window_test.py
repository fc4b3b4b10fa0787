#!/usr/bin/env python3
"""Where the first window lies on private X servers of several sizes: first_window_test.py PATH-OF-KIVO-FARM.

Without --size the whole window lies on the screen, in the phone's shape and at most the phone's size, in the middle;
with --size it takes that size, whatever the screen's. Under a window manager the whole frame lies on the desktop's
usable area, or on the screen where that area is empty or elsewhere, and once shown the window stays as it is,
however late the manager tells what it draws around it.
"""
import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import tiny_manager  # noqa: E402
from own_environment import own_environment  # noqa: E402

PATIENCE_SECONDS = 120
SKIPPED = 77
FRAME = (1, 1, 24, 3)  # left, right, top, bottom
LATE_SECONDS = 0.4  # when the manager tells the frame of a window that it showed
WATCHED_SECONDS = 1.5  # after the window was shown


@contextlib.contextmanager
def x_server(folder, size):
    # Without -noreset the server resets whenever its last client leaves, as each look with xdotool may, and drops a
    # client that comes meanwhile: the game at its start.
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size[0]}x{size[1]}x24", "-noreset", "-nolisten", "tcp"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, cwd=folder) as server:
        try:
            yield f":{int(server.stdout.readline())}"  # written once it takes connections
        finally:
            server.terminate()
            server.wait()


@contextlib.contextmanager
def game_on(binary, display, data, options=()):
    """The game's process and the environment that it runs in. Where the block fails, it prints what the game wrote."""
    environment = own_environment(data.parent, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                                  ASAN_OPTIONS="detect_leaks=0")
    command = [binary, "--data-dir", data, *options]
    log = data.with_name("game.log")
    with log.open("w") as output, subprocess.Popen(command, env=environment, stdout=output, stderr=output) as game:
        try:
            yield game, environment
        except BaseException:
            print(f"The game wrote:\n{log.read_text()}")
            raise
        finally:
            game.kill()


def wait_for(process, what, found):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not found():
        assert process.poll() is None, \
            f"Waiting for {what}, {Path(process.args[0]).name} ended with {process.returncode}"
        assert time.monotonic() < deadline, f"Waited in vain for {what}"
        time.sleep(0.05)


def window_place(binary, display, data, options):
    """The window's inside, as (x, y, width, height), once the game has shown it."""
    with game_on(binary, display, data, options) as (game, environment):
        def shown():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kivo Farm"], env=environment,
                                  capture_output=True, text=True).stdout.split()

        wait_for(game, "the window", shown)
        geometry = subprocess.check_output(["xdotool", "getwindowgeometry", shown()[0]], env=environment, text=True)
        return tuple(map(int, re.search(r"Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+)", geometry,
                                        re.DOTALL).groups()))


def managed_window(binary, display, folder, manager_options):
    """What the tiny manager saw of the game's window: where it was shown, and every change after that."""
    log = folder / "manager.log"

    def lines():  # those written whole
        return [json.loads(line) for line in log.read_text().split("\n")[:-1]]

    def shown():
        return [line for line in lines() if line["event"] == "map"]

    command = [sys.executable, tiny_manager.__file__, "--frame", ",".join(map(str, FRAME)), "--late",
               str(LATE_SECONDS), *manager_options]
    with log.open("w") as output, \
            subprocess.Popen(command, env=dict(os.environ, DISPLAY=display), stdout=output) as manager:
        try:
            wait_for(manager, "the window manager", lines)
            with game_on(binary, display, folder / "data") as (game, _):
                wait_for(game, "the window", shown)
                time.sleep(WATCHED_SECONDS)
        finally:
            manager.kill()
    window = shown()[0]
    changes = [line for line in lines() if line["event"] == "configure" and line["window"] == window["window"]]
    return tuple(window[key] for key in ("x", "y", "width", "height")), changes


def check_shape_and_middle(what, inside, frame, area):
    failures = []
    if abs(inside[2] * 16 - inside[3] * 9) > 16 or inside[3] > 960:
        failures.append(f"{what}: not in the phone's shape at most its size")
    if abs(frame[0] + frame[2] / 2 - (area[0] + area[2] / 2)) > 1:
        failures.append(f"{what}: not in the middle")
    return failures


@contextlib.contextmanager
def failing_in(case):
    """Names the case in a failure that says only what was awaited."""
    try:
        yield
    except AssertionError as failure:
        raise AssertionError(f"{case}: {failure}") from failure


def lies_on(place, area):
    x, y, width, height = place
    return x >= area[0] and y >= area[1] and x + width <= area[0] + area[2] and y + height <= area[1] + area[3]


def check_managed(binary, folder, case):
    """Under a window manager that may answer the question about the frame, and tells it late in any case."""
    what, screen, work_area, answer_after, room, expected, *more = case
    options = [*(["--work-area", ",".join(map(str, work_area))] if work_area else []),
               *(["--answer-after", str(answer_after)] if answer_after is not None else []), *(more[0] if more else [])]
    folder.mkdir(parents=True)
    with x_server(folder, screen) as display:
        inside, changes = managed_window(binary, display, folder, options)
    left, right, top, bottom = FRAME
    frame = (inside[0] - left, inside[1] - top, inside[2] + left + right, inside[3] + top + bottom)
    area = room or (0, 0, *screen)
    what = f"{what} the window was shown at {inside[0]},{inside[1]}, {inside[2]}x{inside[3]}"
    print(what)
    failures = [f"{what}, then moved or resized: {change}" for change in changes]
    if not lies_on(frame, area):
        failures.append(f"{what}: not all of its frame lies on {area}")
    if inside[2:] != expected:
        failures.append(f"{what}, not {expected[0]}x{expected[1]}")
    return failures + check_shape_and_middle(what, inside, frame, area)


def check_destroyed(binary, folder):
    """Under a manager that destroys the window while the game waits for its frame: the game ends as when its window
    is closed, and not by Xlib's handler of the error, which would end it with 1."""
    folder.mkdir(parents=True)
    log = folder / "manager.log"
    command = [sys.executable, tiny_manager.__file__, "--destroy-when-asked"]
    with x_server(folder, (800, 600)) as display, log.open("w") as output, \
            subprocess.Popen(command, env=dict(os.environ, DISPLAY=display), stdout=output) as manager:
        try:
            wait_for(manager, "the window manager", log.read_text)
            with game_on(binary, display, folder / "data") as (game, _):
                code = game.wait(PATIENCE_SECONDS)
        finally:
            manager.kill()
    asked = '"asked"' in log.read_text()
    what = f"With a manager that destroys the window as it is asked for the frame, the game ended with {code}"
    print(what)
    return [] if code == 0 and asked else [what + ("" if asked else ", never asking")]


def main(binary):
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("Skipped: Xvfb and xdotool are needed for a private X server")
        return SKIPPED
    if not tiny_manager.load_xlib():
        print("Skipped: Xlib cannot be loaded for a window manager of the test's own")
        return SKIPPED
    cases = [  # the screen, the options, and the window's size: None where it only has to fit
        ((1366, 768), [], None),
        ((800, 600), [], None),
        ((1920, 1200), [], (540, 960)),
        ((800, 600), ["--size", "540x960"], (540, 960)),
    ]
    # The screen, the work area that the manager reports, when it answers the question about the frame, where the
    # frame must then lie (None: on the screen), and the window's inside.
    managed = [
        ("Where it fits, with a manager that tells the frame only late,", (1920, 1200), None, 0, None, (540, 960)),
        ("Above a panel, with a manager that answers,", (1366, 768), (0, 0, 1366, 740), 0.05, (0, 0, 1366, 740),
         (401, 713)),
        ("With a manager that never answers,", (1366, 768), None, None, None, (409, 728)),
        ("With an empty work area,", (800, 600), (0, 0, 0, 0), 0.05, None, (322, 573)),
        ("With a work area on another screen,", (800, 600), (2000, 0, 800, 600), 0.05, None, (322, 573)),
        # A side beyond the screen's counts as the screen's, the smallest window then standing at the top.
        ("With a manager that tells a side of 0xFFFFFFFF,", (800, 600), None, 0.05, None, (180, 320),
         ["--tell", f"1,1,24,{0xFFFFFFFF}"]),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as name:
        for number, case in enumerate(managed):
            with failing_in(case[0].rstrip(",")):
                failures += check_managed(binary, Path(name, f"managed{number}"), case)
        failures += check_destroyed(binary, Path(name, "destroyed"))
        for screen, options, expected in cases:
            folder = Path(name, f"{screen[0]}x{screen[1]}{''.join(options)}")
            data = folder / "data"
            data.mkdir(parents=True)
            case = f"On a screen of {screen[0]}x{screen[1]} with {options or 'no options'}"
            with x_server(folder, screen) as display, failing_in(case):
                x, y, width, height = window_place(binary, display, data, options)
            what = f"{case} the window lies at {x},{y} and is {width}x{height}"
            print(what)
            if expected:
                if (width, height) != expected:
                    failures.append(f"{what}, not {expected[0]}x{expected[1]}")
                continue
            if not lies_on((x, y, width, height), (0, 0, *screen)):
                failures.append(f"{what}: not all of it lies on the screen")
            failures += check_shape_and_middle(what, (x, y, width, height), (x, y, width, height), (0, 0, *screen))
    assert not failures, "\n".join(failures)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
