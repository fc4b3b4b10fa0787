#!/usr/bin/env python3
"""Flips single bits of the save file's key index and plays on: index_flip_test.py PATH-OF-KIVO-DRIVE [FLIPS].

A flip that SQLite's quick check passes can still leave an index entry that no longer matches its row; every save
that wrote that row then failed, at that start and every later one. For a sample of such flips (those that the
quick check passes), a session adds gold and quits, and the next start must show it.
"""
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

MAKE_SAVE = "start\nconsole player_level 6\nplay 20\n"
ADD_GOLD = "start\nconsole add_currency gold 1000\nplay 10\n"
PLAY_ON = "start\nplay 5\n"
SECONDS_BEFORE_HANG = 300


def gold(folder):
    """By a scan of the table, which a damaged index does not mislead."""
    with sqlite3.connect(folder / "gameDB") as database:
        (text,) = database.execute("SELECT Data FROM DatabaseItem NOT INDEXED WHERE Key = 'meta_data'").fetchone()
    database.close()
    return next(entry["Currency"]["amount"] for entry in json.loads(text)["currencies"]
                if entry["UniqueId"]["id"] == "gold")


def check_bytes(data, pragma):
    database = sqlite3.connect(":memory:")
    try:
        database.deserialize(bytes(data))
        return database.execute(pragma).fetchall() == [("ok",)]
    except sqlite3.DatabaseError:
        return False
    finally:
        database.close()


def check(folder, pragma):
    return check_bytes((folder / "gameDB").read_bytes(), pragma)


def index_page(folder):
    with sqlite3.connect(folder / "gameDB") as database:
        (page,) = database.execute(
            "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_DatabaseItem_1'").fetchone()
        (size,) = database.execute("PRAGMA page_size").fetchone()
    database.close()
    return (page - 1) * size, size


def flip(folder, bit):
    data = bytearray((folder / "gameDB").read_bytes())
    data[bit // 8] ^= 1 << (bit % 8)
    (folder / "gameDB").write_bytes(bytes(data))


def run(drive, folder, script):
    path = folder.parent / "session.play"
    path.write_text(script)
    try:
        result = subprocess.run([drive, "--data-dir", folder, path], capture_output=True, text=True,
                                timeout=SECONDS_BEFORE_HANG)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"it hung for {SECONDS_BEFORE_HANG} s")
    assert result.returncode == 0, result.stderr[-2000:]
    return result


def candidates(base):
    """The bits of the index page whose flip the quick check passes, and whether the whole check sees it."""
    start, size = index_page(base)
    original = (base / "gameDB").read_bytes()
    found = []
    for bit in range(start * 8, (start + size) * 8):
        data = bytearray(original)
        data[bit // 8] ^= 1 << (bit % 8)
        if check_bytes(data, "PRAGMA quick_check"):
            found.append((bit, not check_bytes(data, "PRAGMA integrity_check")))
    return found


def sample(found, count):
    """Spread over the page, and most of them flips that only the whole check sees."""
    unseen = [bit for bit, damaging in found if damaging]
    harmless = [bit for bit, damaging in found if not damaging]
    take = lambda bits, n: [bits[i * len(bits) // n] for i in range(min(n, len(bits)))]
    return take(unseen, count - count // 4) + take(harmless, count // 4), len(unseen)


def main(drive, flips="12"):
    with tempfile.TemporaryDirectory() as scratch:
        base = Path(scratch) / "base"
        base.mkdir()
        run(drive, base, MAKE_SAVE)
        found = candidates(base)
        chosen, unseen = sample(found, int(flips))
        assert unseen > 0, "no flip of the index passes the quick check and fails the whole one"
        failures = []
        for bit in chosen:
            folder = Path(scratch) / f"flip{bit}"
            shutil.copytree(base, folder)
            flip(folder, bit)
            damaging = not check(folder, "PRAGMA integrity_check")
            before = gold(folder)
            try:
                run(drive, folder, ADD_GOLD)
                run(drive, folder, PLAY_ON)
                # Play earns some too.
                assert gold(folder) >= before + 1000, f"the gold is {gold(folder)}, less than {before + 1000}"
                assert check(folder, "PRAGMA integrity_check"), "the file is still damaged"
                kept = list(folder.glob("gameDB.damaged-*"))
                assert len(kept) == (1 if damaging else 0), f"kept {len(kept)} copies"
                print(f"bit {bit}: {'repaired' if damaging else 'harmless'}, the gold added is there")
            except AssertionError as error:
                failures.append(bit)
                print(f"bit {bit}: FAILED, {error}")
        print(f"{len(found)} flips of the index page pass the quick check, {unseen} of them damage it; "
              f"{len(chosen)} played")
        assert not failures, failures


if __name__ == "__main__":
    main(*sys.argv[1:])
