#!/usr/bin/env python3
"""Times a second start in a real window: window_start.py BUILD-BIN-FOLDER [TIMES].

kivo-drive first plays a late game into a data folder; then the game is started on it in a window on a private X
server, and the time from the launch to the field on the screen is taken, several times over. Not a test: it prints.
"""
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
                runs = [time_to_field(Path(bin_folder) / "kivo-farm", display, data) for _ in range(times)]
            finally:
                server.terminate()
    print("second start to the field: " + ", ".join(f"{s:.3f}" for s in runs) + " s")
    print(f"median {statistics.median(runs):.3f} s, slowest {max(runs):.3f} s")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5)
