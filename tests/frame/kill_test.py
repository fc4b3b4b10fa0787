#!/usr/bin/env python3
"""Kills the game at random moments while it saves again and again: kill_test.py PATH-OF-KIVO-DRIVE [TIMES].

Between two saves, gold and diamonds both grow by one, and the player's level, which is in another record, follows
them. So in a whole save they still agree.
"""
import json
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTING_DIAMONDS = 25
SAVES = 5000


def read_save(folder):
    with sqlite3.connect(folder / "gameDB") as database:
        records = {key: json.loads(data) for key, data in database.execute("SELECT Key, Data FROM DatabaseItem")}
    database.close()
    meta, world = (next(record for key, record in records.items() if key.endswith(name))
                   for name in ("meta_data", "default_world_world_data"))
    purse = {entry["UniqueId"]["id"]: entry["Currency"]["amount"] for entry in meta["currencies"]}
    return int(purse["gold"]), int(purse["diamond"]), world["playerLevel"]


def level_at(gold):
    return 1 + gold % 2


def kill_while_saving(drive, folder, gold):
    steps = (f"console add_currency gold 1\nconsole add_currency diamond 1\nconsole player_level {level_at(gold + n)}\naway 1\n"
             for n in range(1, SAVES))
    script = folder / "saving.play"
    script.write_text("start\n" + "".join(steps))
    written = (folder / "gameDB").stat().st_mtime_ns
    with subprocess.Popen([drive, "--data-dir", folder, script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
        while game.poll() is None and (folder / "gameDB").stat().st_mtime_ns == written:
            time.sleep(0.005)
        time.sleep(random.uniform(0, 0.3))
        assert game.poll() is None, "the game ended by itself"
        game.kill()


def main(drive, times="20"):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        # A killed game leaves its temporary folder behind; here, it is left inside this one.
        os.environ["TMPDIR"] = str(folder / "tmp")
        (folder / "tmp").mkdir()
        gold = 0
        for _ in range(int(times) + 1):
            subprocess.run([drive, "--data-dir", folder, "-"], input=b"start\n", check=True, capture_output=True)
            before = gold
            gold, diamonds, level = read_save(folder)
            assert gold >= before and diamonds == STARTING_DIAMONDS + gold and level == level_at(gold), (gold, diamonds, level)
            kill_while_saving(drive, folder, gold)
        assert gold > 0, "no run saved anything"
        print(f"{gold} saves, all whole")


if __name__ == "__main__":
    main(*sys.argv[1:])
