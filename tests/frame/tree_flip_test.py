#!/usr/bin/env python3
"""Flips single bits where the save file's table finds its rows: tree_flip_test.py PATH-OF-KIVO-DRIVE.

A damaged table can be scanned without an error and still give a page twice, skip one, give a blank row or a record
under a key that the flip changed; a repair that wrote what such a scan gave began a new farm over the old one. The
flips here are those of the table's interior page (its child pointers, the right-most one too), of the cell pointers
of its leaves and of the first and last letter of the keys in them, found by reading the file's pages. Each start
either refuses, one clear error, with the file byte for byte as it was, or plays on with the farm as a start on the
sound file leaves it: the same gold, level, plants, board, player and record keys.
"""
import json
import shutil
import sqlite3
import struct
import subprocess
import sys
import tempfile
from functools import partial
from pathlib import Path

from bit_flip_test import start_all
from damaged_save_test import errors_of
from index_flip_test import check_bytes

NOW = "2026-12-13T09:00:00Z"
MAKE_SAVE = "start\nconsole player_level 6\nplay 20\n"
PLAY_ON = "start\nwait 2\n"
KEYS = ("meta_data", "core_persistence", "default_world_world_data")
SECONDS_BEFORE_HANG = 300
TABLE_INTERIOR, TABLE_LEAF = 5, 13


def varint(data, at):
    """SQLite's variable-length integer at `at`: its value and the offset after it."""
    value = 0
    for i in range(9):
        byte = data[at + i]
        if i == 8:
            return (value << 8) | byte, at + 9
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, at + i + 1


class Page:
    def __init__(self, data, number, size):
        self.start = (number - 1) * size
        self.header = self.start + (100 if number == 1 else 0)
        self.kind = data[self.header]
        (cells,) = struct.unpack_from(">H", data, self.header + 3)
        self.pointers = self.header + (12 if self.kind == TABLE_INTERIOR else 8)  # where the cell pointers begin
        self.cells = [self.start + struct.unpack_from(">H", data, self.pointers + 2 * i)[0] for i in range(cells)]


def layout(save):
    """(name, byte) for each byte whose bits are flipped."""
    with sqlite3.connect(save) as database:
        (root,) = database.execute("SELECT rootpage FROM sqlite_master WHERE name = 'DatabaseItem'").fetchone()
    database.close()
    data = save.read_bytes()
    (size,) = struct.unpack_from(">H", data, 16)
    size = 65536 if size == 1 else size
    top = Page(data, root, size)
    assert top.kind == TABLE_INTERIOR, "the save's table fits in one page: no interior page to damage"
    children = [(f"child pointer {i}", cell) for i, cell in enumerate(top.cells)]
    children.append(("right-most child pointer", top.header + 8))
    chosen = [(name, at + 3) for name, at in children]  # the low byte of each, which names pages near it
    for name, at in children:
        leaf = Page(data, struct.unpack_from(">I", data, at)[0], size)
        assert leaf.kind == TABLE_LEAF, f"the {name} names no leaf"
        for i, cell in enumerate(leaf.cells):
            pointer = leaf.pointers + 2 * i
            chosen += [(f"cell pointer {i} of a leaf, low byte", pointer + 1), (f"cell pointer {i} of a leaf", pointer)]
            chosen += key_letters(data, cell)
    found = {name.split("'")[1] for name, _ in chosen if "'" in name}
    assert found == set(KEYS), f"the leaves hold the keys {found}"
    return chosen


def key_letters(data, cell):
    """The first and the last letter of the cell's key, when it is one of KEYS."""
    _, at = varint(data, cell)  # the payload's size
    _, at = varint(data, at)  # the rowid
    header_size, types = varint(data, at)
    serial, _ = varint(data, types)
    key_at = at + header_size
    key = data[key_at:key_at + (serial - 13) // 2].decode()
    if key not in KEYS:
        return []
    return [(f"first letter of '{key}'", key_at), (f"last letter of '{key}'", key_at + len(key) - 1)]


def farm(folder):
    """What a start must keep: the gold, the level, the plants, what is on the board, who plays, the record keys."""
    with sqlite3.connect(folder / "gameDB") as database:
        database.text_factory = lambda text: text.decode(errors="replace")
        records = dict(database.execute("SELECT Key, Data FROM DatabaseItem"))
    database.close()
    try:
        meta, world = json.loads(records["meta_data"]), json.loads(records["default_world_world_data"])
        board, core = json.loads(records["default_world_board_data"]), json.loads(records["core_persistence"])
        gold = next(c["Currency"]["amount"] for c in meta["currencies"] if c["UniqueId"]["id"] == "gold")
        plants = sorted((p["UniqueId"]["id"], p["Level"]["value"]) for p in world["plants"])
        on_board = sorted(o["UniqueId"]["id"] for o in board["objects"])
    except (KeyError, TypeError, ValueError, StopIteration) as error:
        return {"unreadable": repr(error), "keys": sorted(records)}
    return {"gold": gold, "level": world["playerLevel"], "plants": plants, "board": on_board,
            "player": core["user_id_key"], "keys": sorted(records)}


def start(drive, folder):
    return subprocess.run([drive, "--now", NOW, "--data-dir", folder, folder.parent / "play_on.play"],
                          capture_output=True, text=True, errors="replace", timeout=SECONDS_BEFORE_HANG)


def start_on(drive, base, expected, name, bit):
    folder = base.parent / f"flip-{bit}"
    shutil.copytree(base, folder)
    save = bytearray((folder / "gameDB").read_bytes())
    save[bit // 8] ^= 1 << bit % 8
    (folder / "gameDB").write_bytes(save)
    result = start(drive, folder)
    errors = errors_of(result)
    where = f"{name}, bit {bit % 8}"
    try:
        assert result.returncode in (0, 1), f"it ended with {result.returncode} at {where}: {result.stderr[-1500:]}"
        if result.returncode == 1:
            assert len(errors) == 1 and "could not start" in errors[0], f"not one clear refusal at {where}: {errors}"
            assert str(folder / "gameDB") in errors[0], f"the refusal names no file at {where}: {errors}"
            assert (folder / "gameDB").read_bytes() == save, f"a refused save was written to at {where}"
            return "refused"
        assert not errors, f"errors in play at {where}: {errors}"
        found = farm(folder)
        assert found == expected, f"at {where}, the farm is {found}, not {expected}"
        if not check_bytes(save, "PRAGMA integrity_check"):
            kept = [file.read_bytes() for file in folder.glob("gameDB.damaged-*")]
            assert kept == [save], f"the damaged file is not kept as it was at {where}"
        return "played"
    finally:
        shutil.rmtree(folder)


def main(drive):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        base = scratch / "base"
        base.mkdir()
        (scratch / "make.play").write_text(MAKE_SAVE)
        subprocess.run([drive, "--now", NOW, "--data-dir", base, scratch / "make.play"], check=True,
                       capture_output=True)
        (scratch / "play_on.play").write_text(PLAY_ON)
        sound = scratch / "sound"
        shutil.copytree(base, sound)
        assert start(drive, sound).returncode == 0
        expected = farm(sound)
        flips = [(name, 8 * byte + bit) for name, byte in layout(base / "gameDB") for bit in range(8)]
        start_all([partial(start_on, drive, base, expected, *flip) for flip in flips], workers=4)


if __name__ == "__main__":
    main(*sys.argv[1:])
