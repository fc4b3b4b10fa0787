#!/usr/bin/env python3
"""What may not end the game from outside: outside_endings_test.py PATH-OF-KIVO-FARM PATH-OF-KIVO-DRIVE.

Started under nohup (and behind a shell's &, which ignores interrupts), the game plays on through a hang-up and an
interrupt. Whose output's reader has gone, as in `kivo-farm | head` once head has ended, plays on and saves at its
end; so does kivo-drive, which writes the same log and its answers besides.
"""
import contextlib
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from own_environment import own_environment  # noqa: E402

PATIENCE_SECONDS = 240
STARTED = "Initializing => [GdprService]"
LOOKS_FOR_HANG_UPS_SECONDS = 1  # also while the game is paused


def environment(home):
    return own_environment(home, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


@contextlib.contextmanager
def closed_pipe():
    """The writing end of a pipe whose reader has gone."""
    reader, writer = os.pipe()
    os.close(reader)
    try:
        yield writer
    finally:
        os.close(writer)


def wait_until(game, what, holds):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not holds():
        assert game.poll() is None, f"The game ended with {game.returncode} before {what}"
        assert time.monotonic() < deadline, f"Waited in vain for {what}"
        time.sleep(0.1)


def assert_plays_on(game, what):
    time.sleep(3 * LOOKS_FOR_HANG_UPS_SECONDS)
    assert game.poll() is None, f"{what} ended the game with {game.returncode}"
    game.terminate()  # it saves and quits
    assert game.wait(PATIENCE_SECONDS) == 0, f"After {what} the game ended with {game.returncode}"


def under_nohup(binary, folder):
    ignored = (signal.SIGHUP, signal.SIGINT)

    def ignore():
        for number in ignored:
            signal.signal(number, signal.SIG_IGN)

    log = folder / "log"
    command = [binary, "--data-dir", folder / "data"]
    with log.open("w") as output, subprocess.Popen(command, env=environment(folder), stdout=output, stderr=output,
                                                   preexec_fn=ignore) as game:
        try:
            wait_until(game, "the start", lambda: STARTED in log.read_text())
            for number in ignored:
                game.send_signal(number)
            assert_plays_on(game, "An ignored hang-up and interrupt")
        finally:
            game.kill()
            print(log.read_text())


def without_reader(binary, folder):
    data = folder / "data"
    with closed_pipe() as output, subprocess.Popen([binary, "--data-dir", data], env=environment(folder),
                                                   stdout=output, stderr=output) as game:
        try:
            # The save file is made once the start is well under way, and every step before it logs.
            wait_until(game, "the save file", lambda: (data / "gameDB").exists())
            assert_plays_on(game, "A closed output")
        finally:
            game.kill()


def drive_without_reader(drive, folder):
    data = folder / "driven"
    with closed_pipe() as output:
        driven = subprocess.run([drive, "--data-dir", data, "-"], input=b"start\nconsole player_level 6\n",
                                stdout=output, stderr=output, timeout=PATIENCE_SECONDS)
    assert driven.returncode == 0, f"With a closed output kivo-drive ended with {driven.returncode}"
    with contextlib.closing(sqlite3.connect(data / "gameDB")) as database:
        keys = {key for (key,) in database.execute("SELECT Key FROM DatabaseItem")}
    assert "meta_data" in keys, f"With a closed output kivo-drive saved only {keys}"


def main(binary, drive):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        under_nohup(binary, folder)
        without_reader(binary, folder)
        drive_without_reader(drive, folder)


if __name__ == "__main__":
    main(*sys.argv[1:])
