#!/usr/bin/env python3
"""Installs the game into a scratch home, as a player would for themselves, and plays it there from another folder:
install_test.py BUILD-FOLDER.

The installed game reads only the data installed beside it, so anything the install leaves out shows up in play. Its
files and the player's farm lie apart, so that starting over takes the farm and leaves the game.
"""
import configparser
import contextlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "window"))
import window_test  # noqa: E402

PATIENCE_SECONDS = 240
STARTED = "Initializing => [GdprService]"  # the entry scene is loaded and asks for the player's consent


def desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share/applications/kivo-farm.desktop")
    return entry["Desktop Entry"]


def start(binary, home):
    """Starts the game without a display and with the default data folder, and ends it as the desktop would once it
    has started. Returns its exit status and what it wrote."""
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "XDG_DATA_HOME")}
    environment.update(HOME=str(home), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    log = home / "log"
    with log.open("w") as output, subprocess.Popen([binary], env=environment, stdout=output, stderr=output) as game:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while game.poll() is None and STARTED not in log.read_text():
            assert time.monotonic() < deadline, f"Waited in vain for the game to start: {log.read_text()}"
            time.sleep(0.1)
        game.terminate()  # it saves and quits
        status = game.wait(PATIENCE_SECONDS)
    return status, log.read_text()


def assert_starts(binary, home):
    status, log = start(binary, home)
    errors = [line for line in log.splitlines() if line.startswith(("error:", "exception:"))]
    assert status == 0 and STARTED in log and not errors, f"The game ended with {status}: {log}"


def assert_refuses(binary, home, *words):
    status, log = start(binary, home)
    assert status != 0 and STARTED not in log, f"The game started: {log}"
    assert all(word in log for word in words), f"{words} not in {log}"


def saved_keys(saves):
    with contextlib.closing(sqlite3.connect(saves / "gameDB")) as database:
        return {key for (key,) in database.execute("SELECT Key FROM DatabaseItem")}


def main(build):
    build = Path(build).resolve()
    with tempfile.TemporaryDirectory() as name:
        home = Path(name).resolve()
        prefix = home / ".local"
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        installed = [path for path in prefix.rglob("*") if not path.is_dir()]
        entry = desktop_entry(prefix)
        binary = prefix / "bin" / entry["Exec"].split()[0]
        assert binary.is_file(), f"The desktop entry starts {binary}, which is not installed"
        icon = prefix / "share/icons/hicolor/scalable/apps" / f"{entry['Icon']}.svg"
        assert icon.is_file(), f"The desktop entry shows {icon}, which is not installed"
        os.chdir("/")

        # Starting over: the farm goes with its folder, and the game stays.
        saves = prefix / "share/kivo-farm"
        assert_starts(binary, home)
        shutil.rmtree(saves)
        assert_starts(binary, home)
        assert_starts(binary, home)
        mixed = [str(path) for path in installed if path.is_relative_to(saves)]
        assert not mixed, f"The save folder holds installed files: {mixed}"

        # An earlier install kept the game's files in the save folder: the farm stays there.
        game = prefix / "share/games/kivo-farm"
        shutil.copytree(game, saves, dirs_exist_ok=True)
        farm = saved_keys(saves)
        assert_starts(binary, home)
        assert saved_keys(saves) >= farm, "The farm beside an earlier install's files was not kept"

        # Without its files the installed game says which are missing, and never reads another copy of them.
        (game / "Scenes/Entry.json").unlink()
        assert_refuses(binary, home, str(game), "Scenes/Entry.json")
        shutil.rmtree(game)
        assert_refuses(binary, home, str(game))
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)

        window_test.main(binary)


if __name__ == "__main__":
    main(sys.argv[1])
