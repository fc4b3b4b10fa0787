#!/usr/bin/env python3
"""Started without some of its standard streams, as `kivo-farm >&- 2>&-` is, a program of the game plays as it would
with them: closed_streams_test.py PATH-OF-KIVO-FARM PATH-OF-KIVO-DRIVE.

Otherwise the first files that it opens take the streams' numbers, and what it logs goes into them: into the data
folder's lock, or into the display's connection, which then hangs. kivo-drive plays a script; the game shows its first
screen in a window of a private X server and ends when asked to. The game's part is skipped (exit 77) where there is no
X server to be had.
"""
import contextlib
import os
import shutil
import sqlite3
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import window_test  # noqa: E402

SKIPPED = 77
CLOSED = [(0,), (1,), (2,), (1, 2), (0, 1, 2)]
LOGGED = b"[ServiceLocator]"  # in every start's log


def closing(streams):
    """Run in the child just before the program: the streams that it is to start without."""
    return lambda: [os.close(stream) for stream in streams]


def assert_on_null(program, streams):
    """The streams that it was started without are open on /dev/null, so that no file of the game can take them."""
    opened = {stream: os.readlink(f"/proc/{program.pid}/fd/{stream}") for stream in streams}
    assert set(opened.values()) == {os.devnull}, f"Without {streams} the streams are {opened}"


def assert_sound(data, streams):
    """Nothing that the program logs was written into its files, which the save file would not survive."""
    logged = [path.name for path in data.rglob("*") if path.is_file() and LOGGED in path.read_bytes()]
    assert not logged, f"Without {streams} the log went into {logged}"
    with contextlib.closing(sqlite3.connect(data / "gameDB")) as database:
        checked = database.execute("PRAGMA integrity_check").fetchall()
    assert checked == [("ok",)], f"Without {streams} the save file is damaged: {checked}"


def drive(binary, folder, streams):
    """Fed its script through a named pipe, kivo-drive waits for its next line once it has started the game."""
    data = folder / "driven"
    script = folder / "script"
    os.mkfifo(script)
    with window_test.running([binary, "--data-dir", data, script], preexec_fn=closing(streams)) as driver:
        # Opened for reading too, so that opening it does not wait for a reader that may never come.
        with os.fdopen(os.open(script, os.O_RDWR), "w") as lines:
            lines.write("start\n")
            lines.flush()
            window_test.wait_until(driver, f"the start without {streams}", (data / "gameDB").exists)
            assert_on_null(driver, streams)
            lines.write("console player_level 6\n")
        code = driver.wait(window_test.PATIENCE_SECONDS)
    assert code == 0, f"Without {streams} kivo-drive ended with {code}"
    assert_sound(data, streams)


def play(binary, display, folder, streams):
    data = folder / "played"
    command = [binary, "--data-dir", data, "--size", f"{window_test.WIDTH}x{window_test.HEIGHT}"]
    with window_test.running(command, env=dict(display.environment, HOME=str(folder)),
                             preexec_fn=closing(streams)) as game:
        window_test.wait_until(game, f"the first screen without {streams}", display.shows_consent)
        assert_on_null(game, streams)
        game.terminate()
        code = game.wait(window_test.PATIENCE_SECONDS)
    assert code == 0, f"Without {streams} the game ended with {code}"
    window_test.wait_until(display.server, "the window to go", lambda: not display.shows_consent())
    assert_sound(data, streams)


def main(game, driver):
    for streams in CLOSED:
        with tempfile.TemporaryDirectory() as name:
            drive(driver, Path(name), streams)
        print(f"kivo-drive without {streams}: played")
    if not shutil.which("Xvfb"):
        print("Skipped the game's part: Xvfb is not installed")
        sys.exit(SKIPPED)
    with tempfile.TemporaryDirectory() as name, window_test.x_server(Path(name)) as display:
        for streams in CLOSED:
            with tempfile.TemporaryDirectory() as played:
                play(game, display, Path(played), streams)
            print(f"kivo-farm without {streams}: played")


if __name__ == "__main__":
    main(*sys.argv[1:])
