#!/usr/bin/env python3
"""Flips bits where the save file finds its rows and records: tree_flip_test.py PATH-OF-KIVO-DRIVE [SHAPE...].

A damaged table can be scanned without an error and still give a page twice, skip one, give a blank row or a record
under a key that the flip changed; a repair that wrote what such a scan gave began a new farm over the old one. The
flips here, found by reading the file's pages, are those of the table's interior page (its child pointers, the
right-most one too), of the cell pointers of its leaves and of the first and last letter of the keys in them; of the
size of a record's data and date in its header; of a leaf's count of cells, in a table without a key index and
beside an index that cannot be read; and of the key index's pages in a save that holds rows under keys that the game
does not write. Each start either refuses, one clear error, with the file byte for byte as it was, or plays on with
the farm as a start on the sound file leaves it: the same gold, level, plants, board, player, record keys and data
of every row under a key that the game does not write.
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
INDEX = "sqlite_autoindex_DatabaseItem_1"
LATER_RECORDS = 200  # rows under keys that the game does not write, as a later version's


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


def page_size(data):
    (size,) = struct.unpack_from(">H", data, 16)
    return 65536 if size == 1 else size


def root_of(save, name):
    with sqlite3.connect(save) as database:
        (root,) = database.execute("SELECT rootpage FROM sqlite_master WHERE name = ?", (name,)).fetchone()
    database.close()
    return root


def leaves(save):
    """The table's interior page, and each (name of its pointer, offset of the pointer, leaf) below it."""
    data = save.read_bytes()
    size = page_size(data)
    top = Page(data, root_of(save, "DatabaseItem"), size)
    assert top.kind == TABLE_INTERIOR, "the save's table fits in one page: no interior page to damage"
    children = [(f"child pointer {i}", cell) for i, cell in enumerate(top.cells)]
    children.append(("right-most child pointer", top.header + 8))
    found = []
    for name, at in children:
        leaf = Page(data, struct.unpack_from(">I", data, at)[0], size)
        assert leaf.kind == TABLE_LEAF, f"the {name} names no leaf"
        found.append((name, at, leaf))
    return found


def bits(name, byte):
    return [(name, [8 * byte + bit]) for bit in range(8)]


def layout(save):
    """(name, bits) for each byte whose bits are flipped, one at a time."""
    data = save.read_bytes()
    chosen, found = [], set()
    for name, at, leaf in leaves(save):
        chosen += bits(name, at + 3)  # the low byte of each, which names pages near it
        for i, cell in enumerate(leaf.cells):
            pointer = leaf.pointers + 2 * i
            chosen += bits(f"cell pointer {i} of a leaf, low byte", pointer + 1)
            chosen += bits(f"cell pointer {i} of a leaf", pointer)
            for letter, byte in key_letters(data, cell):
                chosen += bits(letter, byte)
                found.add(letter.split("'")[1])
    assert found == set(KEYS), f"the leaves hold the keys {found}"
    return chosen


def serial_types(data, cell):
    """The key of the cell's record, and the offsets of the serial types of its key, data and date, with the end."""
    _, at = varint(data, cell)  # the payload's size
    _, at = varint(data, at)  # the rowid
    header_size, types = varint(data, at)
    offsets = []
    while types < at + header_size:
        offsets.append(types)
        _, types = varint(data, types)
    key_serial, _ = varint(data, offsets[0])
    key = data[at + header_size:at + header_size + (key_serial - 13) // 2].decode(errors="replace")
    return key, offsets + [at + header_size]


def record_types(save, column, keys):
    """Each bit of the size of the data (column 1) or the date (column 2) in the header of each record of these keys,
    which SQLite reads as its type."""
    data = save.read_bytes()
    chosen = []
    for _, _, leaf in leaves(save):
        for cell in leaf.cells:
            key, offsets = serial_types(data, cell)
            if key in keys:
                for byte in range(offsets[column], offsets[column + 1]):
                    chosen += bits(f"the type of column {column} of '{key}', byte {byte - offsets[column]}", byte)
    return chosen


def one_cell_short(save, leaf):
    """The bits that make the leaf's count of cells one less, as one or two flips can."""
    data = save.read_bytes()
    at = leaf.header + 3
    (count,) = struct.unpack_from(">H", data, at)
    changed = count ^ (count - 1)
    return [8 * (at + 1 - i // 8) + i % 8 for i in range(16) if changed >> i & 1]


def short_leaves(save, index_unreadable):
    """Each leaf one cell short, and with it the key index's root unreadable, by the type in its header."""
    index_type = [] if index_unreadable is None else [8 * index_unreadable]
    return [(f"{name}'s leaf one cell short", one_cell_short(save, leaf) + index_type)
            for name, _, leaf in leaves(save)]


def leaf_counts(save):
    """Each bit of the count of cells of each leaf, and each leaf one cell short."""
    chosen = short_leaves(save, None)
    for name, _, leaf in leaves(save):
        chosen += bits(f"{name}'s leaf's count, low byte", leaf.header + 4)
        chosen += bits(f"{name}'s leaf's count", leaf.header + 3)
    return chosen


def index_pages(save):
    """Each bit of the headers of the key index's pages, and of the first and last two of their cell pointers."""
    data = save.read_bytes()
    size = page_size(data)
    with sqlite3.connect(save) as database:
        numbers = [page for (page,) in database.execute("SELECT pageno FROM dbstat WHERE name = ?", (INDEX,))]
    database.close()
    assert len(numbers) > 2, f"the key index has {len(numbers)} pages, where a damaged one should lose others"
    chosen = []
    for number in numbers:
        page = Page(data, number, size)
        for byte in range(page.header, page.pointers):
            chosen += bits(f"byte {byte - page.header} of the header of index page {number}", byte)
        for i in sorted({0, 1, len(page.cells) - 2, len(page.cells) - 1}):
            for byte in (0, 1):
                chosen += bits(f"cell pointer {i} of index page {number}, byte {byte}", page.pointers + 2 * i + byte)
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
    """What a start must keep: the gold, the level, the plants, what is on the board, who plays, the record keys, and
    the rows under keys that the game does not write."""
    with sqlite3.connect(folder / "gameDB") as database:
        database.text_factory = lambda text: text.decode(errors="replace")
        # As the game reads it: a flip of a text's type to a blob's, which SQLite's check passes, keeps its bytes.
        records = dict(database.execute('SELECT "Key", CAST("Data" AS TEXT) FROM DatabaseItem'))
    database.close()
    later = sorted((key, data) for key, data in records.items() if key.startswith("later_record_"))
    try:
        meta, world = json.loads(records["meta_data"]), json.loads(records["default_world_world_data"])
        board, core = json.loads(records["default_world_board_data"]), json.loads(records["core_persistence"])
        gold = next(c["Currency"]["amount"] for c in meta["currencies"] if c["UniqueId"]["id"] == "gold")
        plants = sorted((p["UniqueId"]["id"], p["Level"]["value"]) for p in world["plants"])
        on_board = sorted(o["UniqueId"]["id"] for o in board["objects"])
    except (KeyError, TypeError, ValueError, StopIteration) as error:
        return {"unreadable": repr(error), "keys": sorted(records), "later": later}
    return {"gold": gold, "level": world["playerLevel"], "plants": plants, "board": on_board,
            "player": core["user_id_key"], "keys": sorted(records), "later": later}


def start(drive, folder):
    return subprocess.run([drive, "--now", NOW, "--data-dir", folder, folder.parent / "play_on.play"],
                          capture_output=True, text=True, errors="replace", timeout=SECONDS_BEFORE_HANG)


def start_on(drive, base, expected, plays, number, shape, name, flips):
    folder = base.parent / f"flip-{number}"
    shutil.copytree(base, folder)
    save = bytearray((folder / "gameDB").read_bytes())
    for bit in flips:
        save[bit // 8] ^= 1 << bit % 8
    (folder / "gameDB").write_bytes(save)
    result = start(drive, folder)
    errors = errors_of(result)
    where = f"{shape}, {name}, bits {[bit % 8 for bit in flips]}"
    try:
        assert result.returncode in (0, 1), f"it ended with {result.returncode} at {where}: {result.stderr[-1500:]}"
        if result.returncode == 1:
            assert not plays, f"refused at {where}: {errors}"
            assert len(errors) == 1 and "could not start" in errors[0], f"not one clear refusal at {where}: {errors}"
            assert str(folder / "gameDB") in errors[0], f"the refusal names no file at {where}: {errors}"
            assert (folder / "gameDB").read_bytes() == save, f"a refused save was written to at {where}"
            return f"{shape}: refused"
        assert not errors, f"errors in play at {where}: {errors}"
        found = farm(folder)
        assert found == expected, f"at {where}, the farm is {found}, not {expected}"
        if not check_bytes(save, "PRAGMA integrity_check"):
            kept = [file.read_bytes() for file in folder.glob("gameDB.damaged-*")]
            assert kept == [save], f"the damaged file is not kept as it was at {where}"
        return f"{shape}: played"
    finally:
        shutil.rmtree(folder)


def without_key_index(save):
    """The same rows in a table that has no key index, as another tool may make it."""
    with sqlite3.connect(save) as database:
        rows = database.execute('SELECT "Key", "Data", "Date" FROM DatabaseItem ORDER BY rowid').fetchall()
    database.close()
    save.unlink()
    with sqlite3.connect(save) as database:
        database.execute('CREATE TABLE "DatabaseItem" ("Key" varchar, "Data" varchar, "Date" datetime)')
        database.executemany('INSERT INTO "DatabaseItem" VALUES (?, ?, ?)', rows)
    database.close()


def with_later_records(save):
    with sqlite3.connect(save) as database:
        database.executemany('INSERT INTO "DatabaseItem" VALUES (?, ?, ?)', [
            (f"later_record_{row:03}", json.dumps({"row": row, "text": "x" * 300}), "2026-12-13 09:00:00")
            for row in range(LATER_RECORDS)])
    database.close()


def unreadable_index(save):
    """The bit that makes the key index's root unreadable, by the type in its header."""
    return 8 * (root_of(save, INDEX) - 1) * page_size(save.read_bytes())


# name: how the save is changed before, the flips, and whether each must play
SHAPES = {
    "the table's tree": (None, layout, False),
    "the data's type in the header of the game's records": (None, lambda save: record_types(save, 1, KEYS), False),
    "the date's type in the header of the game's records": (None, lambda save: record_types(save, 2, KEYS), True),
    "the data's type of rows under keys that the game does not write":
        (with_later_records, lambda save: record_types(save, 1, {f"later_record_{row:03}" for row in range(4)}), False),
    "a leaf's count in a table without a key index": (without_key_index, leaf_counts, False),
    "a leaf one cell short beside a key index that cannot be read":
        (None, lambda save: short_leaves(save, unreadable_index(save) // 8), False),
    "the key index of a save with rows under keys that the game does not write": (with_later_records, index_pages, True),
}


def main(drive, *chosen):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        made = scratch / "made"
        made.mkdir()
        (scratch / "make.play").write_text(MAKE_SAVE)
        subprocess.run([drive, "--now", NOW, "--data-dir", made, scratch / "make.play"], check=True,
                       capture_output=True)
        (scratch / "play_on.play").write_text(PLAY_ON)
        starts = []
        for number, (shape, (change, flips, plays)) in enumerate(SHAPES.items()):
            if chosen and shape not in chosen:
                continue
            base = scratch / f"base-{number}"
            shutil.copytree(made, base)
            if change:
                change(base / "gameDB")
            sound = scratch / f"sound-{number}"
            shutil.copytree(base, sound)
            assert start(drive, sound).returncode == 0, f"a start on the sound save of {shape}"
            expected = farm(sound)
            starts += [partial(start_on, drive, base, expected, plays, f"{number}-{i}", shape, flip, bits)
                       for i, (flip, bits) in enumerate(flips(base / "gameDB"))]
        start_all(starts, workers=4)


if __name__ == "__main__":
    main(*sys.argv[1:])
