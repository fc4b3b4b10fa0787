#!/usr/bin/env python3
"""Installs the game into a scratch home with the README's command, as a player would for themselves, and plays it
there from another folder: install_test.py BUILD-FOLDER.

The installed game reads only the data installed beside it, so anything the install leaves out shows up in play. Its
files and the player's farm lie apart, so that starting over as the README says takes the farm and leaves the game.
Prefixes that hold what a desktop entry reserves get an entry that starts the game, and the README's removal takes the
game from them and leaves the rest. The installs list their files in a build folder of the test's own: the list in
BUILD-FOLDER stays the player's.
"""
import configparser
import contextlib
import fcntl
import os
import re
import shlex
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "window"))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
import window_test  # noqa: E402
from own_environment import own_environment  # noqa: E402

README = Path(__file__).resolve().parent.parent.parent / "README.md"
PATIENCE_SECONDS = 240
STARTED = "Initializing => [GdprService]"  # the entry scene is loaded and asks for the player's consent
CONSENTED = "Initialized => [GdprService]"  # a saved farm has the player's consent


def run_readme(start, home, build):
    """Runs the README's command that begins with `start` in the source folder, for the player whose home is `home`."""
    commands = [line.strip() for line in README.read_text().splitlines() if line.startswith(f"    {start}")]
    assert len(commands) == 1, f"The README shows {len(commands)} commands that begin with {start}"
    command = commands[0].replace("build/release", shlex.quote(str(build)))
    subprocess.run(["bash", "-c", command], cwd=README.parent, env=own_environment(home), check=True,
                   stdout=subprocess.DEVNULL)


def build_of_its_own(build, folder):
    """A build folder that installs what `build` does but lists it in a manifest of its own, so that the installs here
    never take the place of the player's in the list that the README's removal reads."""
    script = (build / "cmake_install.cmake").read_text()
    manifest = re.compile(r'file\(WRITE "[^"]*/\$\{CMAKE_INSTALL_MANIFEST\}"')
    assert len(manifest.findall(script)) == 1, f"{build}/cmake_install.cmake writes no manifest in its build folder"
    folder.mkdir()
    own = f'file(WRITE "{folder}/${{CMAKE_INSTALL_MANIFEST}}"'
    (folder / "cmake_install.cmake").write_text(manifest.sub(lambda _: own, script))
    return folder


def desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share/applications/kivo-farm.desktop")
    return entry["Desktop Entry"]


def exec_arguments(value):
    """The arguments of an Exec key's value, read as a desktop's menu reads them: the string's escapes first,
    then the arguments, each plain or quoted with \\" \\` \\$ \\\\ inside, and %% for a %."""
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    line = re.sub(r"\\(.)", lambda escape: escapes[escape[1]], value)
    words = re.findall(r'"(?:[^"`$\\]|\\["`$\\])*"|[^ \t\n"`$\\\'<>~|&;*?#()]+', line)
    assert " ".join(words) == line, f"Exec={value} is not quoted as a desktop's menu reads it"
    arguments = [re.sub(r"\\(.)", r"\1", word[1:-1]) if word.startswith('"') else word for word in words]
    assert all(re.fullmatch("(?:[^%]|%%)*", argument) for argument in arguments), f"Exec={value} holds a field code"
    return [argument.replace("%%", "%") for argument in arguments]


# What a desktop entry's Exec key reserves, with the spaces that every prefix here holds, but for what CMake's install
# can't take: a backslash (it reads a slash) and a semicolon (its list of installed files splits there). In the first,
# the player kept a file of their own in the game's folder.
ODD_PREFIXES = ["per cent%c", 'a "quote"', "a $HOME, a `tick` and a 'quote'", "all of %\" $`%% (&|<>*?#~)"]
PLAYERS_FILE = "share/games/kivo-farm/Scenes/my notes"
# What the prefixes held before the game: others' files in the shared folders, and one of those folders empty.
OTHERS = ["bin/other", "share/applications/other.desktop", "share/games/other/data"]
EMPTY = "share/icons/hicolor/scalable/apps"


def assert_entry_starts(prefix, folder):
    """The desktop entry is valid, and starts the installed program: a stand-in that takes the game's place."""
    entry = prefix / "share/applications/kivo-farm.desktop"
    validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    assert validated.returncode == 0 and not validated.stdout, validated.stdout
    program = prefix / "bin/kivo-farm"
    arguments = exec_arguments(desktop_entry(prefix)["Exec"])
    assert arguments in ([str(program)], ["env", str(program)]), f"The desktop entry starts {arguments}"
    started = folder / "started"
    # Written whole and then moved into place, so that the file is never seen before the stand-in has written it.
    draft = shlex.quote(str(started.with_name("started.draft")))
    program.write_text(f'#!/bin/sh\nprintf %s "$0" > {draft} && mv {draft} {shlex.quote(str(started))}\n')
    subprocess.run(["gio", "launch", entry], env=dict(without_display(folder), XDG_DATA_HOME=str(folder)), check=True,
                   timeout=PATIENCE_SECONDS)
    deadline = time.monotonic() + 10
    while not started.exists():
        assert time.monotonic() < deadline, f"The desktop entry for {prefix} started nothing"
        time.sleep(0.05)
    assert started.read_text() == str(program), f"The desktop entry for {prefix} started {started.read_text()}"
    started.unlink()


def assert_any_prefix(build, folder):
    """Installs into prefixes that hold what a desktop entry reserves; then the README's removal takes the game's files
    and the folders that only they were in, and leaves the rest as it was."""
    for name in ODD_PREFIXES:
        prefix = folder / name
        theirs = OTHERS + [PLAYERS_FILE] if name == ODD_PREFIXES[0] else OTHERS
        for path in theirs:
            (prefix / path).parent.mkdir(parents=True, exist_ok=True)
            (prefix / path).write_text(path)
        (prefix / EMPTY).mkdir(parents=True)
        before = sorted(prefix.rglob("*"))
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        assert_entry_starts(prefix, folder)
        run_readme("packaging/uninstall.sh", folder, build)
        left = sorted(prefix.rglob("*"))
        assert left == before, f"Removing the game left {sorted(set(left) - set(before))[:5]} and took " \
                               f"{sorted(set(before) - set(left))[:5]}"
        assert all((prefix / path).read_text() == path for path in theirs), "Removing the game changed another's file"


def without_display(home):
    return own_environment(home, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


def start(binary, home, environment=None, started=STARTED):
    """Starts the game, by default without a display and with the default data folder, and ends it as the desktop
    would once it has logged `started`. Returns its exit status and what it wrote."""
    environment = environment or without_display(home)
    log = home / "log"
    with log.open("w") as output, window_test.running([binary], env=environment, stdout=output, stderr=output) as game:
        deadline = time.monotonic() + PATIENCE_SECONDS
        while game.poll() is None and started not in log.read_text():
            assert time.monotonic() < deadline, f"Waited in vain for the game to start: {log.read_text()}"
            time.sleep(0.1)
        game.terminate()  # it saves and quits
        status = game.wait(PATIENCE_SECONDS)
    return status, log.read_text()


def assert_starts(binary, home, started=STARTED):
    status, log = start(binary, home, started=started)
    errors = [line for line in log.splitlines() if line.startswith(("error:", "exception:"))]
    assert status == 0 and started in log and not errors, f"The game ended with {status}: {log}"


def assert_refuses(binary, home, *words):
    status, log = start(binary, home)
    assert status != 0 and STARTED not in log, f"The game started: {log}"
    assert all(word in log for word in words), f"{words} not in {log}"


def saved_keys(saves):
    with contextlib.closing(sqlite3.connect(saves / "gameDB")) as database:
        return {key for (key,) in database.execute("SELECT Key FROM DatabaseItem")}


@contextlib.contextmanager
def folder_in_use(home):
    saves = home / ".local/share/kivo-farm"
    saves.mkdir(parents=True, exist_ok=True)
    with (saves / "lock").open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def shown_windows(display, *search):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", *search],
                           env=display.environment, capture_output=True, text=True)
    return found.stdout.split()


def shown_box(display):
    """The id of the box that the game's failure opened, if one is shown. Its title is in UTF-8, which xdotool's search
    by name passes over. The game's own window has the same title and the game's class, which the box lacks: a game
    that opens it has started where it should have failed."""
    opened = shown_windows(display, "--classname", "^kivo-farm$")
    assert not opened, f"The game opened its window {opened}, not a message box"
    return next((window for window in shown_windows(display, "--class", ".*")
                 if display.xdotool("getwindowname", window) == "Kivo Farm"), None)


def assert_box_shows(binary, home, display, environment, message):
    """The game shows its failure in a box of its own, and ends once the player has closed it."""
    log = home / "log"
    with log.open("w") as output, window_test.running([binary], env=environment, stdout=output, stderr=output) as game:
        try:
            window_test.wait_until(game, f"a message box that says {message}", lambda: shown_box(display))
            # Without a window manager the keys go to the window under the pointer.
            display.xdotool("mousemove", "--window", shown_box(display), 10, 10, "key", "Return")
            assert game.wait(PATIENCE_SECONDS) != 0, "The game ended well"
        finally:
            print(log.read_text())
    assert message in log.read_text(), f"{message} not in {log.read_text()}"


def assert_reports_failures(binary, home):
    """What stops a start before the window reaches the player: in a box where there is a display, and on standard
    error alone where there is none."""
    def unset_home(environment):
        return {key: value for key, value in environment.items() if key != "HOME"}

    cases = [(folder_in_use(home), dict, "The game is already running with the data folder"),
             (contextlib.nullcontext(), unset_home, "HOME is not set")]
    with window_test.x_server(home, (640, 480)) as display:
        for context, change, message in cases:
            with context:
                assert_box_shows(binary, home, display, change(dict(display.environment, HOME=str(home))), message)
                status, log = start(binary, home, change(without_display(home)))
                assert status != 0 and message in log, log


def listed(build):
    manifest = build / "install_manifest.txt"
    return manifest.exists() and (manifest.stat().st_mtime_ns, manifest.read_bytes())


def main(build):
    build = Path(build).resolve()
    players_list = listed(build)
    with tempfile.TemporaryDirectory() as name:
        home = Path(name).resolve()
        installer = build_of_its_own(build, home / "build")
        assert_any_prefix(installer, home / "prefixes")
        prefix = home / ".local"
        run_readme("cmake --install", home, installer)
        installed = [path for path in prefix.rglob("*") if not path.is_dir()]
        entry = desktop_entry(prefix)
        # By its full path: the menu's path lacks a per-user bin until the next login.
        binary = Path(exec_arguments(entry["Exec"])[0])
        assert binary == prefix / "bin/kivo-farm", f"The desktop entry starts {binary}, not the installed game"
        assert binary.is_file(), f"The desktop entry starts {binary}, which is not installed"
        icon = prefix / "share/icons/hicolor/scalable/apps" / f"{entry['Icon']}.svg"
        assert icon.is_file(), f"The desktop entry shows {icon}, which is not installed"
        os.chdir("/")

        # Starting over: the farm goes with its folder, and the game stays.
        saves = prefix / "share/kivo-farm"
        assert_starts(binary, home)
        run_readme("rm ", home, build)
        assert not saves.exists(), "The README's command to start over left the farm"
        assert_starts(binary, home)
        assert_starts(binary, home)
        mixed = [str(path) for path in installed if path.is_relative_to(saves)]
        assert not mixed, f"The save folder holds installed files: {mixed}"

        # An earlier install kept the game's files in the save folder: the farm stays there.
        game = prefix / "share/games/kivo-farm"
        shutil.copytree(game, saves, dirs_exist_ok=True)
        subprocess.run([build / "bin/kivo-drive", "--data-dir", saves, "-"], input="start\nconsole player_level 6\n",
                       env=own_environment(home), text=True, check=True, stdout=subprocess.DEVNULL)
        farm = saved_keys(saves)
        assert_starts(binary, home, CONSENTED)
        assert saved_keys(saves) >= farm, "The farm beside an earlier install's files was not kept"

        # Without its files the installed game says which are missing, and never reads another copy of them.
        (game / "Scenes/Entry.json").unlink()
        assert_refuses(binary, home, str(game), "Scenes/Entry.json")
        shutil.rmtree(game)
        assert_refuses(binary, home, str(game))
        run_readme("cmake --install", home, installer)

        assert_reports_failures(binary, home)
        window_test.main(binary)
    assert listed(build) == players_list, f"The installs rewrote {build}/install_manifest.txt"


if __name__ == "__main__":
    main(sys.argv[1])
