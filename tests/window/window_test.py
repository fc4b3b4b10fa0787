#!/usr/bin/env python3
"""Plays the game in a real window on a private X server, with a real mouse: window_test.py PATH-OF-KIVO-FARM.

Every step waits for something on the screen or in the save, so that a slow machine only makes it take longer. Play
that no save has caught yet must outlast each way the game can be ended from outside: a closed terminal, another
client destroying the window, and the X server going away.
"""
import contextlib
import json
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import tiny_manager  # noqa: E402
from own_environment import own_environment  # noqa: E402

WIDTH, HEIGHT = 360, 640
PATIENCE_SECONDS = 240
ACCEPT_BUTTON = (0.37, 0.54)  # beside its label
FIELD_ROWS = (0.5, 0.56, 0.62, 0.68, 0.74)
HARVEST = 6  # more than a stray click could gather


@contextlib.contextmanager
def running(command, **options):
    """The process, killed however the block ends: a step that fails never waits for it to end by itself."""
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.kill()


class Display:
    """The X server's mouse and screen. The game's window covers the whole of it. What runs there has `folder` for its
    home."""

    def __init__(self, server, folder):
        self.server = server
        number = int(server.stdout.readline())  # written once it takes connections
        self.frame_buffer = folder / "Xvfb_screen0"
        # The graphics driver and Xlib keep memory until the end; the tests without a window look for leaks.
        self.environment = own_environment(folder, DISPLAY=f":{number}", SDL_VIDEODRIVER="x11",
                                           SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.environment, text=True).strip()

    def move(self, x, y):
        self.xdotool("mousemove", int(x * WIDTH), int(y * HEIGHT))

    def click(self, point):
        self.move(*point)
        self.xdotool("click", 1)

    def swipe_across(self, y):
        self.move(0.05, y)
        self.xdotool("mousedown", 1)
        for step in range(2, 20):
            self.move(step / 20, y)
        self.xdotool("mouseup", 1)

    def game_window(self):
        return int(self.xdotool("search", "--onlyvisible", "--name", "Kivo Farm"))

    def destroy_window(self, window=None):
        """As another client may, in its own connection."""
        xlib = tiny_manager.load_xlib()
        assert xlib, "Xlib cannot be loaded to destroy the window"
        window = window or self.game_window()
        connection = xlib.XOpenDisplay(self.environment["DISPLAY"].encode())
        assert connection, "No connection to the X server"
        xlib.XDestroyWindow(connection, window)
        xlib.XSync(connection, 0)
        xlib.XCloseDisplay(connection)

    def colours(self, points):
        image = self.frame_buffer.read_bytes()  # in the XWD format
        header = struct.unpack_from(">25I", image)
        first_pixel, bytes_per_line = header[0] + 12 * header[19], header[12]
        for x, y in points:
            blue, green, red = struct.unpack_from(
                "3B", image, first_pixel + int(y * HEIGHT) * bytes_per_line + 4 * int(x * WIDTH))
            yield red, green, blue

    def shows_consent(self):
        button, paper = self.colours([ACCEPT_BUTTON, (0.15, ACCEPT_BUTTON[1])])
        return button[1] > max(button[0], button[2]) + 40 and min(paper) > 200

    def shows_field(self):
        points = [(x / 10, y) for x in range(2, 9) for y in FIELD_ROWS]
        return sum(r > g + 20 > b + 40 for r, g, b in self.colours(points)) > len(points) / 2


def saved_harvest(data, worlds="default_world"):
    """All that the warehouses of the worlds whose ids match `worlds` (an SQL LIKE pattern) hold. Reads a copy, so as
    never to hold a lock that the game needs; one made in mid-save counts as empty."""
    with tempfile.TemporaryDirectory() as scratch:
        try:
            for file in data.glob("gameDB*"):
                shutil.copy(file, scratch)
            with contextlib.closing(sqlite3.connect(Path(scratch, "gameDB"))) as database:
                rows = database.execute("SELECT Data FROM DatabaseItem WHERE Key LIKE ?", (f"{worlds}_world_data",))
                return sum(sum(json.loads(row[0])["warehouse"].values()) for row in rows)
        except (OSError, sqlite3.Error):
            return 0


def wait_until(game, what, holds, meanwhile=lambda: None):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not holds():
        assert game.poll() is None, f"The game ended with {game.returncode} before {what}"
        assert time.monotonic() < deadline, f"Waited in vain for {what}"
        meanwhile()
        time.sleep(0.1)


@contextlib.contextmanager
def playing(binary, display, data):
    """Afterwards asks the game to end, which it must do cleanly and without having logged an error."""
    command = [binary, "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"]
    log = data.with_name("log")
    with log.open("w") as output, running(command, env=display.environment, stdout=output, stderr=output) as game:
        try:
            yield game
            game.terminate()
            assert game.wait(PATIENCE_SECONDS) == 0, f"The game ended with {game.returncode}"
        finally:
            print(log.read_text())
    errors = [line for line in log.read_text().splitlines() if line.startswith(("error:", "exception:"))]
    assert not errors, f"The game logged {errors}"


def play(binary, display, data):
    def harvest_and_look_away():
        window = display.xdotool("search", "--onlyvisible", "--name", "Kivo Farm")
        display.xdotool("windowfocus", window)
        for y in FIELD_ROWS:
            display.swipe_across(y)
        root = display.xdotool("search", "--maxdepth", 0, "--name", "")
        display.xdotool("windowfocus", root)  # the game saves when it loses the focus
        time.sleep(0.5)

    with playing(binary, display, data) as game:
        wait_until(game, "the consent screen", display.shows_consent)
        wait_until(game, "the consent to be taken", lambda: not display.shows_consent(),
                   lambda: display.click(ACCEPT_BUTTON))
        wait_until(game, "the field", display.shows_field)
        wait_until(game, "a saved harvest", lambda: saved_harvest(data) >= HARVEST, harvest_and_look_away)
    harvest = saved_harvest(data)
    start_again(binary, display, data)
    assert saved_harvest(data) == harvest >= HARVEST, "The harvest did not outlast a second start"


def start_again(binary, display, data):
    wait_until(display.server, "the window to go", lambda: not display.shows_field())
    with playing(binary, display, data) as game:
        wait_until(game, "the field, without being asked again", display.shows_field)


def harvest_unsaved(binary, display, data, end):
    """Harvests with the window in focus, so that nothing saves it, then ends the game by `end`. Returns the exit
    code, once what was harvested is in the save."""
    harvest = saved_harvest(data)
    command = [binary, "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"]
    log = data.with_name("log")
    with log.open("w") as output, running(command, env=display.environment, stdout=output, stderr=output) as game:
        try:
            wait_until(game, "the field", display.shows_field)
            display.xdotool("windowfocus", display.xdotool("search", "--onlyvisible", "--name", "Kivo Farm"))
            for _ in range(HARVEST):  # the plants ripen meanwhile
                for y in FIELD_ROWS:
                    display.swipe_across(y)
                time.sleep(1)
            assert saved_harvest(data) == harvest, "The harvest was saved before the game was told to end"
            end(game)
            code = game.wait(PATIENCE_SECONDS)
        finally:
            print(log.read_text())
    exceptions = [line for line in log.read_text().splitlines() if line.startswith("exception:")]
    assert not exceptions, f"The game logged {exceptions}"
    assert saved_harvest(data) > harvest, f"The game ended with {code} and lost the harvest"
    return code


def minimise_and_destroy(display, game, data):
    """Once the game has saved as it lost the focus, and so sleeps."""
    window, harvest = display.game_window(), saved_harvest(data)
    display.xdotool("windowminimize", "--sync", window)
    wait_until(game, "the save of a minimised game", lambda: saved_harvest(data) > harvest)
    time.sleep(1)  # a while asleep, as a player's game is: an end straight after the minimising seldom waited
    display.destroy_window(window)


def stop(process):
    process.kill()
    process.wait()


@contextlib.contextmanager
def window_manager(display, folder):
    """A reparenting manager, with a home of its own for whatever it keeps."""
    home = folder / "manager"
    home.mkdir(exist_ok=True)
    environment = dict(display.environment, HOME=str(home), XDG_CONFIG_HOME=str(home), XDG_CACHE_HOME=str(home),
                       XDG_DATA_HOME=str(home))
    with running(["openbox", "--sm-disable"], env=environment, stdout=subprocess.DEVNULL,
                 stderr=subprocess.DEVNULL) as manager:
        wait_until(manager, "the window manager", lambda: manages(display))
        yield manager


def manages(display):
    """Whether a manager has said on the root window that it runs."""
    said = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=display.environment, text=True,
                          capture_output=True)
    return "window id" in said.stdout


@contextlib.contextmanager
def x_server(folder, size=(WIDTH, HEIGHT)):
    # Without -noreset the server resets whenever its last client leaves, as each look with xdotool may, and drops a
    # client that comes meanwhile: the game at its start.
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size[0]}x{size[1]}x24", "-fbdir", folder, "-noreset",
               "-nolisten", "tcp"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as server:
        try:
            yield Display(server, folder)
        finally:
            server.terminate()  # and not killed, so that it removes its socket
            server.wait()


def main(binary):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        data = folder / "data"
        data.mkdir()
        (data / "preferences.json").write_text('{"tutorial_disabled": 1}')
        with x_server(folder) as display:
            play(binary, display, data)
            # A closed terminal hangs up on the game, which ends it as a request to end does.
            code = harvest_unsaved(binary, display, data, lambda game: game.send_signal(signal.SIGHUP))
            assert code == 0, f"A hang-up ended the game with {code}"
            # Another client that destroys the window ends the game as closing it does.
            code = harvest_unsaved(binary, display, data, lambda game: display.destroy_window())
            assert code == 0, f"Another client destroying the window ended the game with {code}"
            with window_manager(display, folder) as manager:
                # A minimised game asks nothing of its window, and SDL takes it for shown: only the destruction's event
                # tells, and the window's end must not wait for its unmapping.
                code = harvest_unsaved(binary, display, data, lambda game: minimise_and_destroy(display, game, data))
                assert code == 0, f"Another client destroying the minimised window ended the game with {code}"
                # Where the manager has gone, the window is back among the root's, as it was.
                code = harvest_unsaved(binary, display, data, lambda game: (stop(manager), display.destroy_window()))
                assert code == 0, f"Another client destroying the window without a manager ended the game with {code}"
            # A logout ends the X server under the game.
            harvest_unsaved(binary, display, data, lambda game: display.server.terminate())
        harvest = saved_harvest(data)
        with x_server(folder) as display:
            start_again(binary, display, data)
        assert saved_harvest(data) == harvest, "The harvest did not outlast the next start"


if __name__ == "__main__":
    main(sys.argv[1])
