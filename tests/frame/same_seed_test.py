#!/usr/bin/env python3
"""Plays one script twice with the same seed and compares every saved record: same_seed_test.py PATH-OF-KIVO-DRIVE.

Only two things may differ between the two games: the store's own "Date" column, the local time at which a row was
last set, and the player's id, which is drawn from the system's random source so that no two installs ever share one.
"""
import json
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = "start tutorial\nplay 120\nmonkey 60\n"


def play_and_read(drive, folder):
    script = folder / "game.play"
    script.write_text(SCRIPT)
    subprocess.run([drive, "--data-dir", folder, "--seed", "7", script], check=True, capture_output=True, timeout=900)
    with sqlite3.connect(folder / "gameDB") as database:
        records = dict(database.execute("SELECT Key, Data FROM DatabaseItem"))
    database.close()
    core = json.loads(records["core_persistence"])
    del core["user_id_key"]
    records["core_persistence"] = json.dumps(core)
    return records


def first_difference(a, b):
    at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return f"at {at}: ...{a[max(0, at - 80):at + 80]}...\n  against ...{b[max(0, at - 80):at + 80]}..."


def main(drive):
    with tempfile.TemporaryDirectory() as one, tempfile.TemporaryDirectory() as two:
        first, second = play_and_read(drive, Path(one)), play_and_read(drive, Path(two))
    assert first.keys() == second.keys(), (sorted(first), sorted(second))
    differing = [key for key in first if first[key] != second[key]]
    for key in differing:
        print(f"{key} differs {first_difference(first[key], second[key])}")
    assert not differing, differing
    assert "meta_data" in first, "nothing was saved"
    print(f"{len(first)} records, all the same")


if __name__ == "__main__":
    main(*sys.argv[1:])
