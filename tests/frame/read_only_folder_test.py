#!/usr/bin/env python3
"""Starts the game on a data folder that takes no new file: read_only_folder_test.py PATH-OF-KIVO-FARM.

Whatever the folder holds, the game must refuse before its window, in the same words and with the system's reason,
and leave the folder as it was: a session that cannot be saved would lose the player's play. The lock file inside may
well be writable, as it stays after a folder is made read-only with chmod.
"""
import contextlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from own_environment import own_environment  # noqa: E402

PATIENCE_SECONDS = 60  # a refusal before the window takes far less
STARTED = "Initializing =>"  # the game got past its window and is building its services
SKIPPED = 77  # as ctest is told
# Permissions do not bind root: root plays as this user, on a folder that the user owns.
PLAYER = ("nobody", "nogroup")


def farm(folder):
    with contextlib.closing(sqlite3.connect(folder / "gameDB")) as database, database:
        database.execute('create table "DatabaseItem" ("Key" varchar primary key not null, "Data" varchar, '
                         '"Date" datetime)')
        database.execute("insert into DatabaseItem values ('core_persistence', '{\"is_accepted\": \"true\"}', null)")
    (folder / "preferences.json").write_text('{"music": 1}')
    (folder / "Reports").mkdir()
    (folder / "Reports/events.jsonl").write_text("{}\n")
    (folder / "lock").touch()


# What the folder holds, and where in it the game is given its data folder: one that is yet to be made gives the reason
# why it could not be.
CASES = [
    ("a read-only empty folder", lambda folder: None, ""),
    ("a read-only folder with a farm", farm, ""),
    ("a read-only folder with only the lock", lambda folder: (folder / "lock").touch(), ""),
    ("a folder to be made in a read-only one", lambda folder: None, "farm"),
]


def as_player():
    if os.geteuid() != 0:
        return []
    return ["setpriv", f"--reuid={PLAYER[0]}", f"--regid={PLAYER[1]}", "--clear-groups"]


def contents(folder):
    return {str(path.relative_to(folder)): (path.stat().st_mode, path.is_file() and path.read_bytes())
            for path in [folder, *folder.rglob("*")]}


def refusal(binary, folder, log):
    """How the game ended and what it wrote; or, once it has got as far as its services or waited too long, what it
    wrote until it was stopped."""
    environment = own_environment(log.parent, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    command = [*as_player(), binary, "--data-dir", folder]
    with log.open("w") as output, subprocess.Popen(command, env=environment, stdout=output, stderr=output) as game:
        try:
            deadline = time.monotonic() + PATIENCE_SECONDS
            while game.poll() is None and STARTED not in log.read_text() and time.monotonic() < deadline:
                time.sleep(0.1)
        finally:
            game.kill()
    return game.returncode, log.read_text()


def check(binary, scratch, make, inside):
    folder = scratch / "saves"
    folder.mkdir()
    make(folder)
    if os.geteuid() == 0:
        shutil.chown(folder, *PLAYER)
        for path in folder.rglob("*"):
            shutil.chown(path, *PLAYER)
    folder.chmod(0o555)
    try:
        before = contents(folder)
        status, log = refusal(binary, folder / inside, scratch / "log")
        expected = f"error: Cannot write to the data folder {folder / inside}: Permission denied"
        assert status > 0 and log.splitlines() == [expected], f"Ended with {status}, and wrote: {log[-600:]}"
        assert contents(folder) == before, "The folder was changed"
    finally:
        folder.chmod(0o755)
        shutil.rmtree(folder)


def main(binary):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name).resolve()
        scratch.chmod(0o777)  # for the player
        # A program may start where its own folder can't be searched, and then finds none of its files: in a clone
        # under a home at mode 700, the player can run the game but not reach the build that it reads. Named by its
        # real path, as the game finds its own, and not from a working folder that root has entered.
        runs = [[binary, "--version"], ["test", "-r", Path(binary).resolve()], ["test", "-w", scratch]]
        if as_player() and any(subprocess.run([*as_player(), *command], capture_output=True).returncode for command in runs):
            print(f"Skipped: {PLAYER[0]} cannot reach {binary} or write in {scratch}, and root passes the folder's "
                  "permissions")
            sys.exit(SKIPPED)
        failures = []
        for case, make, inside in CASES:
            try:
                check(binary, scratch, make, inside)
                print(f"{case}: refused")
            except AssertionError as error:
                failures.append(case)
                print(f"{case}: FAILED, {error}")
        assert not failures, failures


if __name__ == "__main__":
    main(sys.argv[1])
