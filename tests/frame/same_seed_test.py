#!/usr/bin/env python3
"""Plays one script twice with the same seed and compares every saved record: same_seed_test.py PATH-OF-KIVO-DRIVE.

Only two things may differ between the two games: the store's own "Date" column, the local time at which a row was
last set, and the player's id, which is drawn from the system's random source so that no two installs ever share one.

With "sessions" after the path, it plays instead each pair of SESSIONS over one save with one seed, as a player whose
two sessions drew the same seed would: the second draws the numbers of the first again, and must still play.
"""
import json
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPT = "start tutorial\nplay 120\nmonkey 60\n"

# The first session, then the second, during the winter fair.
SESSIONS = [
    # The fair's board takes no id of the farm's saved orders, whose cards are still asked about as the farm goes.
    ("start\nconsole player_level 30\nconsole unlock_all_birds\nrestart\nwait 30\n",
     "start\ntap Winter2026/Visit\nwait 1\ntap-text \"Let's go!\"\nwait 10\n"),
]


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


def play_sessions(drive):
    for first, second in SESSIONS:
        with tempfile.TemporaryDirectory() as folder:
            for number, script in enumerate((first, second), 1):
                path = Path(folder) / f"session{number}.play"
                path.write_text(script)
                run = subprocess.run([drive, "--data-dir", Path(folder) / "data", "--seed", "1",
                                      "--now", "2026-12-15T09:00:00Z", path], capture_output=True, text=True, timeout=900)
                assert run.returncode == 0, f"session {number} of\n{first}then\n{second}failed:\n{run.stderr[-3000:]}"
    print(f"{len(SESSIONS)} pairs of sessions played")


def main(drive, part="records"):
    if part == "sessions":
        return play_sessions(drive)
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
