#!/usr/bin/env python3
"""Flips each bit of the fields of the save file's header that SQLite checks: header_flip_test.py PATH-OF-KIVO-DRIVE.

Such a flip leaves every record whole, yet SQLite may read nothing of the file ("file is not a database",
"unsupported file format"), read its pages wrongly, or take it as one to read only, so that the start played and
every save failed. Each start must play with the farm whole, rows under names that the game does not write too, and
a later session's save must last. Where SQLite takes the flipped file as it is, nothing is repaired; else the file is
rewritten and the damaged one kept beside it, byte for byte.
"""
import contextlib
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from functools import partial
from pathlib import Path

from bit_flip_test import start_all
from damaged_save_test import errors_of
from index_flip_test import flip
from tree_flip_test import MAKE_SAVE, NOW, SECONDS_BEFORE_HANG, farm

# name, first byte, length
FIELDS = [
    ("format's name", 0, 16),
    ("page size", 16, 2),
    ("write version", 18, 1),
    ("read version", 19, 1),
    ("reserved space", 20, 1),
    ("payload fractions", 21, 3),
    ("page count", 28, 4),
    ("schema format", 44, 4),
    ("text encoding", 56, 4),
]
PLAY_ON = "start\nwait 2\n"
ADD_GOLD = "start\nconsole add_currency gold 1000\nwait 2\n"
# A newer version's records, which the game keeps as they are.
UNKNOWN_ROWS = {"greenhouse_data": '{"beds": [1, 2, 3], "heated": true}', "market_stalls": '["turnip", "leek"]'}


def unknown_rows(folder):
    with contextlib.closing(sqlite3.connect(folder / "gameDB")) as database:
        marks = ", ".join("?" * len(UNKNOWN_ROWS))
        return dict(database.execute(f"SELECT Key, Data FROM DatabaseItem WHERE Key IN ({marks})", list(UNKNOWN_ROWS)))


def sound(data):
    """Whether SQLite reads the bytes whole as they are, and writes to them."""
    with contextlib.closing(sqlite3.connect(":memory:")) as database:
        try:
            database.deserialize(bytes(data))
            if database.execute("PRAGMA integrity_check").fetchall() != [("ok",)]:
                return False
            database.execute("INSERT INTO DatabaseItem (Key, Data) VALUES ('probe', '')")
            return True
        except sqlite3.DatabaseError:
            return False


def run(drive, folder, script):
    path = folder.parent / f"{folder.name}.play"
    path.write_text(script)
    return subprocess.run([drive, "--now", NOW, "--data-dir", folder, path], capture_output=True, text=True,
                          errors="replace", timeout=SECONDS_BEFORE_HANG)


def played(drive, folder):
    """The farm after a start and a session that adds gold, each of which must end with no error."""
    for script in (PLAY_ON, ADD_GOLD):
        result = run(drive, folder, script)
        errors = errors_of(result)
        if result.returncode != 0 or errors:
            return {"ended": result.returncode, "errors": errors[:2] or result.stderr[-800:]}
    return {**farm(folder), "unknown rows": unknown_rows(folder)}


def start_on(drive, base, expected, name, bit):
    folder = base.parent / f"flip-{bit}"
    shutil.copytree(base, folder)
    flip(folder, bit)
    save = (folder / "gameDB").read_bytes()
    where = f"the {name}, byte {bit // 8}, bit {bit % 8}"
    found = played(drive, folder)
    kept = [file.read_bytes() for file in folder.glob("gameDB.*") if not file.name.endswith("-journal")]
    shutil.rmtree(folder)
    assert found == expected, f"at {where}, the farm is {found}, not {expected}"
    if sound(save):
        assert not kept, f"a sound file was repaired at {where}"
        return "played as it was"
    assert kept == [save], f"the damaged file is not kept as it was at {where}"
    return "repaired"


def main(drive):
    with tempfile.TemporaryDirectory() as name:
        base = Path(name) / "base"
        base.mkdir()
        assert run(drive, base, MAKE_SAVE).returncode == 0
        with contextlib.closing(sqlite3.connect(base / "gameDB")) as database, database:
            database.executemany("INSERT INTO DatabaseItem (Key, Data) VALUES (?, ?)", UNKNOWN_ROWS.items())
        reference = Path(name) / "sound"
        shutil.copytree(base, reference)
        expected = played(drive, reference)
        assert expected.get("unknown rows") == UNKNOWN_ROWS, expected
        flips = [(field, 8 * byte + bit) for field, first, length in FIELDS
                 for byte in range(first, first + length) for bit in range(8)]
        start_all([partial(start_on, drive, base, expected, *flip) for flip in flips], workers=6)


if __name__ == "__main__":
    main(*sys.argv[1:])
