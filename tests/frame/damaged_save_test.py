#!/usr/bin/env python3
"""Damages a saved game in many ways and plays on it: damaged_save_test.py PATH-OF-KIVO-DRIVE [CASE...].

Each damage must give either a game that plays on, or one clear error at the start, after which the file is as it
was. The game never crashes or hangs, and it never overwrites a save that it could not read.
"""
import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

MAKE_SAVE = "start\nconsole player_level 6\nconsole unlock_bird qm_bird_bluebird\nplay 60\n"
PLAY_ON = "start\nplay 30\n"
SECONDS_BEFORE_HANG = 300
FULL_DISK_BYTES = 4096  # what a file may grow to: the save can be read, but hardly a page of it written

PLAYS = "plays"        # starts, plays and saves
REFUSES = "refuses"    # one clear error at the start, and the file untouched
CANNOT_SAVE = "cannot save"  # plays until its first save fails, and the file still holds the save before it
RECOVERS = "recovers"  # logs the one error that it expects, mends the record, keeps the file as it was, plays on
KEEPS = "keeps"        # reads a record otherwise than it was saved, keeps the file as it was beside it, plays on
REPAIRS = "repairs"    # rewrites the file from its records, keeps the damaged one beside it, says so once, plays on
TOLD_OF_REPAIR = 'expect-popup generic_popup\nexpect-text "has been repaired"\n'
TOLD = {
    "an empty file": 'expect-popup generic_popup\nexpect-text "Your saved farm was empty, so a new farm begins."\n',
}


def records(folder):
    with sqlite3.connect(folder / "gameDB") as database:
        found = {key: json.loads(data) for key, data in database.execute("SELECT Key, Data FROM DatabaseItem")}
    database.close()
    return found


def rewrite(folder, key, change):
    """Applies `change` to the record's JSON; what it returns, when not None, replaces the record's text."""
    with sqlite3.connect(folder / "gameDB") as database:
        (text,) = database.execute("SELECT Data FROM DatabaseItem WHERE Key = ?", (key,)).fetchone()
        record = json.loads(text)
        replaced = change(record)
        text = replaced if isinstance(replaced, str) else json.dumps(record)
        database.execute("UPDATE DatabaseItem SET Data = ? WHERE Key = ?", (text, key))
    database.close()


def put(folder, key, text):
    with sqlite3.connect(folder / "gameDB") as database:
        database.execute("INSERT OR REPLACE INTO DatabaseItem (Key, Data) VALUES (?, ?)", (key, text))
    database.close()


def damage_page_of(name):
    """Overwrites the page on which the table or index `name` starts."""
    def damage(folder):
        with sqlite3.connect(folder / "gameDB") as database:
            (page,) = database.execute("SELECT rootpage FROM sqlite_master WHERE name = ?", (name,)).fetchone()
            (size,) = database.execute("PRAGMA page_size").fetchone()
        database.close()
        data = bytearray((folder / "gameDB").read_bytes())
        data[(page - 1) * size:page * size] = b"\xab" * size
        (folder / "gameDB").write_bytes(bytes(data))
    return damage


def another_programs_file(folder):
    (folder / "gameDB").unlink()
    with sqlite3.connect(folder / "gameDB") as database:
        database.execute("CREATE TABLE Songs (Title, Artist)")
        database.execute("INSERT INTO Songs VALUES ('a', 'b')")
    database.close()


def both(*damages):
    def damage(folder):
        for each in damages:
            each(folder)
    return damage


def drop_date_column(folder):
    with sqlite3.connect(folder / "gameDB") as database:
        database.execute("ALTER TABLE DatabaseItem DROP COLUMN Date")
    database.close()


def named_pipe(name):
    def damage(folder):
        (folder / name).unlink(missing_ok=True)
        os.mkfifo(folder / name)
    return damage


def of(record, field, id_):
    return next(entry for entry in record[field] if entry.get("UniqueId", {}).get("id") == id_)


def meta(change):
    return lambda folder: rewrite(folder, "meta_data", change)


def world(change):
    return lambda folder: rewrite(folder, "default_world_world_data", change)


def board(change):
    return lambda folder: rewrite(folder, "default_world_board_data", change)


def truncate(fraction):
    def damage(folder):
        data = (folder / "gameDB").read_bytes()
        (folder / "gameDB").write_bytes(data[:int(len(data) * fraction)])
    return damage


def setter(path, value):
    """Sets record[a][b]... = value, where a step that is a text starting with '#' finds an entry by its id."""
    def change(record):
        target = record
        for step in path[:-1]:
            target = of(target, *step[1:].split(":")) if isinstance(step, str) and step.startswith("#") else target[step]
        target[path[-1]] = value
    return change


def renamed(path, name, new_name):
    """Renames a component in each entry of the list at `path`, as one flipped bit in its name does."""
    def change(record):
        for step in path:
            record = record[step]
        for entry in record:
            if name in entry:
                entry[new_name] = entry.pop(name)
    return change


GOLD = "#currencies:gold"
BLUEBIRD = "#birds:qm_bird_bluebird"
WHEAT = "#plants:zu_wheat"

# name, damage, outcome, what the one error must name
CASES = [
    ("the file cut in half", truncate(0.5), REFUSES, "gameDB"),
    ("the file cut to a tenth", truncate(0.1), REFUSES, "gameDB"),
    ("an empty file", truncate(0), PLAYS, None),
    ("a record that is not JSON", lambda f: rewrite(f, "meta_data", lambda r: '{"currencies": ['), REFUSES, "meta_data"),
    ("a tutorial record that is not JSON", lambda f: put(f, "tutorial", "{"), REFUSES, "tutorial"),
    ("a core record that is not JSON", lambda f: rewrite(f, "core_persistence", lambda r: "{"), REFUSES, "core_persistence"),
    ("a core value of the wrong type", lambda f: rewrite(f, "core_persistence", lambda r: r.update(is_accepted="7")),
     REFUSES, "is_accepted"),
    ("a record that is empty", lambda f: rewrite(f, "default_world_world_data", lambda r: ""), PLAYS, None),
    ("a balance that is a text", meta(setter([GOLD, "Currency", "amount"], "lots")), REFUSES, "meta_data"),
    ("a level that is a list", world(setter(["playerLevel"], [6])), REFUSES, "world_data"),
    ("a stock that is a text", world(setter(["warehouse", "zu_wheat"], "ten")), REFUSES, "world_data"),
    ("a board that is an object", board(setter(["objects"], {"a": 1})), REFUSES, "board_data"),
    ("the whole record null", lambda f: rewrite(f, "meta_data", lambda r: "null"), PLAYS, None),
    ("lists null", meta(lambda r: r.update(currencies=None, birds=None, producers=None, shopData=None)), PLAYS, None),
    ("a component null", meta(setter([GOLD, "Currency"], None)), KEEPS, None),
    ("a level that is null", world(setter(["playerLevel"], None)), REFUSES, "world_data"),
    ("a stock list null", world(setter(["warehouse"], None)), PLAYS, None),
    ("a plant null", world(lambda r: r["plants"].insert(1, None)), RECOVERS, "expected an object, found null"),
    ("a plant twice", world(lambda r: r["plants"].append(dict(r["plants"][0], Level={"value": 9}))), RECOVERS,
     "zu_wheat"),
    ("a plant twice on the board", board(lambda r: r["objects"].append(r["objects"][-1])), KEEPS, None),
    ("an order twice", board(lambda r: r["activeOrders"].append(r["activeOrders"][0])), PLAYS, None),
    ("board entries null", board(lambda r: r.update(objects=[None, {}], activeOrders=None)), REFUSES, "board_data"),
    ("a huge balance", meta(setter([GOLD, "Currency", "amount"], 1e308)), PLAYS, None),
    ("a balance beyond a double", lambda f: rewrite(f, "meta_data", lambda r: json.dumps(r).replace(
        '"amount": ' + str(of(r, "currencies", "gold")["Currency"]["amount"]), '"amount": 1e999', 1)), REFUSES,
     "meta_data"),
    ("a huge player level", world(setter(["playerLevel"], 2**31 - 1)), PLAYS, None),
    ("a level beyond an int", world(setter(["playerLevel"], 2**64)), REFUSES, "world_data"),
    ("a huge plant level", world(setter([WHEAT, "Level", "value"], 2**31 - 1)), PLAYS, None),
    ("a huge bird level", meta(setter([BLUEBIRD, "Level", "value"], 2**31 - 1)), PLAYS, None),
    ("a bird level below one", meta(setter([BLUEBIRD, "Level", "value"], -2**31)), KEEPS, None),
    ("a farm level beyond the farms", meta(setter(["metaFarm", 0, "Level", "value"], 2**31 - 1)), KEEPS, None),
    ("a farm level below one", meta(setter(["metaFarm", 0, "Level", "value"], -7)), KEEPS, None),
    ("a huge stock", world(setter(["warehouse", "zu_wheat"], 2**31 - 1)), PLAYS, None),
    ("a date far ahead", meta(setter(["date"], "9999-12-31T23:59:59Z")), PLAYS, None),
    ("a date far back", meta(setter(["date"], "0001-01-01T00:00:00Z")), PLAYS, None),
    ("a board date far back", board(setter(["date"], "0001-01-01T00:00:00Z")), PLAYS, None),
    ("a retired plant on the board", board(lambda r: [o["ConfigId"].update(id="retired") for o in r["objects"]]), PLAYS, None),
    ("a retired plant in the barn", world(setter(["warehouse", "retired"], 5)), PLAYS, None),
    ("a retired plant in the world", world(setter([WHEAT, "UniqueId", "id"], "retired")), PLAYS, None),
    ("a retired bird", meta(setter([BLUEBIRD, "UniqueId", "id"], "retired")), PLAYS, None),
    ("an order for a retired plant", board(lambda r: r["activeOrders"][0]["Order"].update(requirements={"retired": 3})), PLAYS, None),
    ("a retired world", lambda f: rename_world(f, "retired_world"), PLAYS, None),
    ("an event's metrics under a name unknown", meta(renamed(["inGameEvents"], "EventMetrics", "EventMetracs")),
     KEEPS, None),
    ("an event's status under a name unknown", meta(renamed(["inGameEvents"], "InGameEventStatus", "InGameEventStatu")),
     KEEPS, None),
    ("birds' stats under a name unknown", meta(renamed(["birds"], "BirdStats", "BirdStatz")), KEEPS, None),
    ("producers' levels under a name unknown", meta(renamed(["producers"], "Level", "Levem")), KEEPS, None),
    ("the plot's pieces under a name unknown", meta(renamed(["plot"], "Piece", "Pieca")), KEEPS, None),
    ("the sleep's state under a name unknown", meta(renamed(["sleepTracker"], "BirdsSleepState", "BirdsSleepStata")),
     KEEPS, None),
    ("offers' ids under a name unknown", meta(renamed(["shopData", "shopProducts"], "UniqueId", "UniqueIf")), KEEPS,
     None),
    ("a record's field under a name unknown", world(lambda r: r.update(playerLevek=r.pop("playerLevel"))), KEEPS, None),
    ("a balance under a name unknown", meta(setter([GOLD, "Currency"], {"amounu": 7})), KEEPS, None),
    ("a damaged page that only the index uses", damage_page_of("sqlite_autoindex_DatabaseItem_1"), REPAIRS, None),
    ("a table without the date", drop_date_column, REPAIRS, None),
    ("a damaged page of the table", damage_page_of("DatabaseItem"), REFUSES, "gameDB"),
    ("another program's SQLite file", another_programs_file, REFUSES, "is not a save of this game"),
    ("a damaged index and a record that is not JSON",
     both(lambda f: rewrite(f, "meta_data", lambda r: '{"currencies": ['), damage_page_of("sqlite_autoindex_DatabaseItem_1")),
     REFUSES, "meta_data"),
    ("preferences that are a named pipe", named_pipe("preferences.json"), PLAYS, None),
    ("a read-only folder", None, REFUSES, "cannot be written to"),
    ("a full disk", None, CANNOT_SAVE, "The save file"),
]


def rename_world(folder, name):
    for suffix in ("_world_data", "_board_data"):
        with sqlite3.connect(folder / "gameDB") as database:
            database.execute("UPDATE DatabaseItem SET Key = ? WHERE Key = ?", (name + suffix, "default_world" + suffix))
        database.close()


def play(drive, folder, limit_file_size=False, expected_error=None, first=""):
    script = folder.parent / "play_on.play"
    script.write_text((f'allow-error "{expected_error}"\n' if expected_error else "") + PLAY_ON.replace(
        "start\n", "start\n" + first))

    def limits():
        if limit_file_size:  # writing past the size fails as on a full disk, instead of raising SIGXFSZ
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (FULL_DISK_BYTES, FULL_DISK_BYTES))

    try:
        return subprocess.run([drive, "--data-dir", folder, script], capture_output=True, text=True,
                              timeout=SECONDS_BEFORE_HANG, preexec_fn=limits)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"it hung for {SECONDS_BEFORE_HANG} s")


def errors_of(result):
    """The errors that the game logged, without the crash reporter's echo of them."""
    return [line for line in result.stderr.splitlines()
            if line.startswith(("error:", "exception:")) and "CrashReportingService" not in line]


def check(drive, base, name, damage, outcome, named):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch) / "save"
        shutil.copytree(base, folder)
        read_only = name == "a read-only folder"
        if damage:
            damage(folder)
        if read_only:
            make_read_only(folder)
        before = (folder / "gameDB").read_bytes()
        try:
            result = play(drive, folder, limit_file_size=name == "a full disk",
                          expected_error=named if outcome == RECOVERS else None,
                          first=TOLD_OF_REPAIR if outcome == REPAIRS else TOLD.get(name, ""))
        finally:
            if read_only:
                undo_read_only(folder)
        assert result.returncode in (0, 1), f"it ended with {result.returncode}: {result.stderr[-2000:]}"
        errors = errors_of(result)
        if outcome == REPAIRS:
            assert result.returncode == 0, result.stderr[-2000:]
            kept = list(folder.glob("gameDB.damaged-*"))
            assert len(kept) == 1 and kept[0].read_bytes() == before, "the damaged file is not kept as it was"
            with sqlite3.connect(folder / "gameDB") as database:
                assert database.execute("PRAGMA quick_check").fetchall() == [("ok",)]
            database.close()
            assert records(folder).keys() == records(base).keys()
            again = play(drive, folder, first='expect-no-text "has been repaired"\n')
            assert again.returncode == 0, again.stderr[-2000:]
            return
        if outcome == KEEPS:
            assert result.returncode == 0 and not errors, result.stderr[-2000:]
            kept = [file for file in folder.glob("gameDB.*") if file.read_bytes() == before]
            assert len(kept) == 1, "the file is not kept as it was"
            return
        if outcome in (PLAYS, RECOVERS):
            assert result.returncode == 0, result.stderr.splitlines()[-1]
            assert outcome == PLAYS or len(errors) == 1, errors
            kept = any(file.read_bytes() == before for file in folder.glob("gameDB.*"))
            assert outcome == PLAYS or kept, "the file is not kept as it was before the record was mended"
            records(folder)  # what it saved can be read
            return
        assert result.returncode == 1 and errors and all(named in error for error in errors), errors
        if outcome == REFUSES:
            assert str(folder / "gameDB") in errors[0], f"the error names no file: {errors[0]}"
            assert len(errors) == 1 and "could not start" in errors[0], errors
            assert (folder / "gameDB").read_bytes() == before, "a save that could not be read was overwritten"
        else:
            assert records(folder) == records(base), "the save before the disk was full is damaged"


def make_read_only(folder):
    # A bind mount binds root too; without one, the permissions bind only other users.
    if os.geteuid() == 0 and subprocess.run(["mount", "--bind", "-o", "ro", folder, folder],
                                            capture_output=True).returncode == 0:
        return
    if os.geteuid() == 0:
        raise Skip("a read-only folder needs mount, or another user than root")
    for path in [folder, *folder.iterdir()]:
        path.chmod(0o555 if path.is_dir() else 0o444)


def undo_read_only(folder):
    if os.geteuid() == 0:
        subprocess.run(["umount", folder], capture_output=True)
    for path in [folder, *folder.iterdir()]:
        path.chmod(0o755 if path.is_dir() else 0o644)


class Skip(Exception):
    pass


def long_path(drive, base):
    """Longer than SQLite's own limit of 512 bytes, but not the system's."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        while len(str(folder / "gameDB")) <= 600:
            folder = folder / ("f" * 100)
        shutil.copytree(base, folder)
        short = Path(scratch) / "short"  # Python's SQLite cannot open the long path

        def read():
            shutil.rmtree(short, ignore_errors=True)
            short.mkdir()
            shutil.copy(folder / "gameDB", short / "gameDB")
            return records(short)["meta_data"]

        before = read()
        script = Path(scratch) / "gold.play"
        script.write_text("start\nconsole add_currency gold 1000\nplay 5\n")
        for run in range(2):
            result = subprocess.run([drive, "--data-dir", folder, script], capture_output=True, text=True,
                                    timeout=SECONDS_BEFORE_HANG)
            assert result.returncode == 0, result.stderr[-2000:]
        gold = lambda record: of(record, "currencies", "gold")["Currency"]["amount"]
        assert gold(read()) >= gold(before) + 2000, (gold(read()), gold(before))


def main(drive, *chosen):
    with tempfile.TemporaryDirectory() as scratch:
        base = Path(scratch) / "base"
        base.mkdir()
        (Path(scratch) / "make.play").write_text(MAKE_SAVE)
        subprocess.run([drive, "--data-dir", base, Path(scratch) / "make.play"], check=True, capture_output=True)
        failures = []
        if not chosen or "a data folder of a long path" in chosen:
            try:
                long_path(drive, base)
                print("a data folder of a long path: plays")
            except Exception as error:
                failures.append("a data folder of a long path")
                print(f"a data folder of a long path: FAILED, {type(error).__name__}: {error}")
        for name, damage, outcome, named in CASES:
            if chosen and name not in chosen:
                continue
            try:
                check(drive, base, name, damage, outcome, named)
                print(f"{name}: {outcome}")
            except Skip as skipped:
                print(f"{name}: skipped, {skipped}")
            except Exception as error:
                failures.append(name)
                print(f"{name}: FAILED, {type(error).__name__}: {error}")
        assert not failures, failures


if __name__ == "__main__":
    main(*sys.argv[1:])
