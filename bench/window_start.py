#!/usr/bin/env python3
"""Times a second start in a real window: window_start.py BUILD-BIN-FOLDER [TIMES].

kivo-drive first plays a late game into a data folder; then the game is started on a copy of it in a window on a
private X server, several times over. Each start is timed from the launch either to the field on the screen (the
splash mostly faded), or to the first swipe that harvests: from the launch on, the mouse swipes across a row of ripe
plants again and again, the window losing its focus after each swipe so that the game saves, until the save holds a
harvest. Not a test: it prints.
"""
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "window"))
import window_test  # noqa: E402  (the same X server, screen reading and patience)

WIDTH, HEIGHT = 540, 960
LATE_GAME = """start
console player_level 30
console add_currency gold 5000000
console add_currency diamond 5000
console add_currency star 500
console unlock_all_birds
restart
wait 30
"""


SWIPE_ROW = 0.62


def swipe_and_look_away(display, window, root):
    """One xdotool call, so that a swipe takes about as long as a quick finger's (0.1 s)."""
    words = ["windowfocus", window, "mousemove", int(0.1 * WIDTH), int(SWIPE_ROW * HEIGHT), "mousedown", 1]
    for step in range(2, 10):
        words += ["sleep", "0.012", "mousemove", int(step / 10 * WIDTH), int(SWIPE_ROW * HEIGHT)]
    display.xdotool(*words, "mouseup", 1, "windowfocus", root)


def time_to_harvest(binary, display, data):
    """Gives the end of the first swipe whose save shows a harvest, and the end of the swipe before it."""
    baseline = window_test.saved_harvest(data, "%")
    command = [binary, "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"]
    root = display.xdotool("search", "--maxdepth", 0, "--name", "")
    start = time.monotonic()
    window, before, seconds = None, None, None
    with window_test.running(command, env=display.environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL) as game:
        while True:
            assert game.poll() is None and time.monotonic() - start < 60, "No swipe ever harvested"
            if window is None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Kivo Farm"],
                                       env=display.environment, capture_output=True, text=True).stdout.split()
                window = found[0] if found else None
                time.sleep(0.005)
                continue
            swipe_and_look_away(display, window, root)
            ended = time.monotonic() - start
            time.sleep(0.05)  # three frames for the save
            if window_test.saved_harvest(data, "%") > baseline:
                seconds = ended
                break
            before = ended
        game.terminate()
        game.wait(60)
    return seconds, before


def time_to_field(binary, display, data):
    command = [binary, "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"]
    start = time.monotonic()
    with window_test.running(command, env=display.environment, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL) as game:
        while not display.shows_field():
            assert game.poll() is None and time.monotonic() - start < 60, "The field never showed"
            time.sleep(0.005)
        seconds = time.monotonic() - start
        game.terminate()
        game.wait(60)
    return seconds


def main(bin_folder, times):
    window_test.WIDTH, window_test.HEIGHT = WIDTH, HEIGHT
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        data = folder / "data"
        subprocess.run([Path(bin_folder) / "kivo-drive", "--data-dir", data, "-"], input=LATE_GAME, text=True,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset",
                   "-nolisten", "tcp"]
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as server:
            try:
                display = window_test.Display(server, folder)
                binary = Path(bin_folder) / "kivo-farm"
                fields, harvests = [], []
                for run in range(times):
                    for measure, runs in ((time_to_field, fields), (time_to_harvest, harvests)):
                        copy = folder / f"run{run}-{measure.__name__}"
                        shutil.copytree(data, copy)  # the same late game for every start
                        runs.append(measure(binary, display, copy))
            finally:
                server.terminate()
    print("second start to the field: " + ", ".join(f"{s:.3f}" for s in fields) + " s")
    print(f"median {statistics.median(fields):.3f} s, slowest {max(fields):.3f} s")
    print("second start to the first harvest: " +
          ", ".join(f"{s:.3f} (no harvest by {b:.3f})" if b else f"{s:.3f}" for s, b in harvests) + " s")
    print(f"median {statistics.median(s for s, _ in harvests):.3f} s, slowest {max(s for s, _ in harvests):.3f} s")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5)
