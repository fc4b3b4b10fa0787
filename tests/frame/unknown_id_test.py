#!/usr/bin/env python3
"""Changes one id of a real saved game to one that nothing configures, or one name of its small values to one that
the game does not keep, and starts on it: unknown_id_test.py PATH-OF-KIVO-DRIVE [CASE...].

Each start plays on, notes once that the record was read with a change, keeps the file as it was beside it, and writes
the record back mended as a new player's would be: the unknown id is nowhere in the save any more. An offer or a deal
that names nothing configured is one that the shop and the daily deals make anew: it is left out without a note.
"""
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

from damaged_save_test import errors_of, of, records, rewrite

# Birds promised at the level-ups: the bluebird, the sparrow and the robin to the normal chest, the duck to the golden.
MAKE_SAVE = "start\nplay 120\nrestart\nconsole level_up 10\nwait 3\n"
# Before the winter fair, and on one day, so that the daily deals stay as they are.
MADE_AT, STARTED_AT = "2026-11-02T09:00:00Z", "2026-11-02T10:00:00Z"
START = "start\nwait 5\n"  # no play, which would open the chests that the birds are promised to
READ_WITH_A_CHANGE = "was read with a change"
SECONDS_BEFORE_HANG = 300


def queue(record):
    return record["statsData"]["birdRewardQueue"]


def renamed_key(mapping, old, new):
    items = list(mapping.items())
    mapping.clear()
    mapping.update((new if key == old else key, value) for key, value in items)


def deal(record, id_):
    return next(entry for entry in record["shopData"]["dailyShop"] if entry["DailyShopProduct"]["dealId"] == id_)


def offer_ids(record):
    return [entry["UniqueId"]["id"] for entry in record["shopData"]["shopProducts"]]


def set_trigger(record):
    record["inGameEvents"][0]["LevelCompletedEventTrigger"] = {"level": 30, "worldId": "default_worle"}


def add_craft(record):
    of(record, "producers", "qm_bakery")["Produce"]["products"].append({"productId": "qm_product_breae", "timer": 5})


def deal_ids(record):
    return [entry["DailyShopProduct"]["dealId"] for entry in record["shopData"]["dailyShop"]]


def kept_but_the_first(entries, were):
    """Whether the board's entries, which change as the board plays, are those before but the first, by their ids."""
    ids = [entry["UniqueId"]["id"] for entry in entries]
    return were[0]["UniqueId"]["id"] not in ids and all(entry["UniqueId"]["id"] in ids for entry in were[1:])


# name, record, change, the unknown id, whether the record after the start, beside the one before the change, is mended
CASES = [
    ("a bird promised to the golden chest", "meta_data",
     lambda r: queue(r)["golden_key"].__setitem__(0, "qm_bird_luck"), "qm_bird_luck",
     lambda r, was: queue(r) == dict(queue(was), golden_key=[])),
    ("a bird promised to the normal chest", "meta_data",
     lambda r: queue(r)["normal_key"].__setitem__(0, "qm_bird_jluebird"), "qm_bird_jluebird",
     lambda r, was: queue(r)["normal_key"] == queue(was)["normal_key"][1:]),
    ("the key of promised birds", "meta_data", lambda r: renamed_key(queue(r), "golden_key", "golden_kez"),
     "golden_kez", lambda r, was: queue(r) == {"normal_key": queue(was)["normal_key"]}),
    ("a producer's craft", "meta_data", add_craft, "qm_product_breae",
     lambda r, was: r["producers"] == was["producers"]),
    ("the world in which an event opens", "meta_data", set_trigger, "default_worle",
     lambda r, was: r["inGameEvents"] == was["inGameEvents"]),
    ("the world of a world's record", "default_world_world_data", lambda r: r.update(worldId="default_worle"),
     "default_worle", lambda r, was: r["worldId"] == "default_world"),
    ("a kind in the barn", "default_world_world_data", lambda r: renamed_key(r["warehouse"], "zu_wheat", "zu_whebt"),
     "zu_whebt", lambda r, was: r["warehouse"] == {k: v for k, v in was["warehouse"].items() if k != "zu_wheat"}),
    ("a plant on the board", "default_world_board_data",
     lambda r: r["objects"][0]["ConfigId"].update(id="zu_carrou"), "zu_carrou",
     lambda r, was: kept_but_the_first(r["objects"], was["objects"])),
    ("what an order asks for", "default_world_board_data",
     lambda r: renamed_key(r["activeOrders"][0]["Order"]["requirements"],
                           next(iter(r["activeOrders"][0]["Order"]["requirements"])), "zu_tomatn"),
     "zu_tomatn", lambda r, was: kept_but_the_first(r["activeOrders"], was["activeOrders"])),
] + [
    # One flipped bit in the name of a small value: the service makes the value anew, under its own name alone.
    (f"the name {old}", "core_persistence", lambda r, old=old, new=new: renamed_key(r, old, new), new,
     lambda r, was: r.keys() == was.keys())
    for old, new in [("user_id_key", "uses_id_key"), ("install_date", "instanl_date"), ("is_accepted", "is_acceptee"),
                     ("session_index", "session_indey"), ("session_save", "session_savd")]
]

# The same, for an offer or a deal: left out without a note, and the file kept by nothing.
QUIET_CASES = [
    ("an offer of the shop", "meta_data",
     lambda r: of(r["shopData"], "shopProducts", "qm_shop_gold_1")["UniqueId"].update(id="qm_shop_golf_1"),
     "qm_shop_golf_1", lambda r, was: sorted(offer_ids(r)) == sorted(offer_ids(was))),
    ("a daily deal", "meta_data", lambda r: deal(r, "qm_deal_gold")["DailyShopProduct"].update(dealId="qm_deal_golf"),
     "qm_deal_golf", lambda r, was: deal_ids(r) == [id_ for id_ in deal_ids(was) if id_ != "qm_deal_gold"]),
    ("what a daily deal grants", "meta_data", lambda r: deal(r, "qm_deal_gold")["DailyShopProduct"].update(id="golf"),
     '"golf"', lambda r, was: deal_ids(r) == [id_ for id_ in deal_ids(was) if id_ != "qm_deal_gold"]),
]


def check(drive, base, scratch, name, key, change, unknown, mended, noted=True):
    folder = scratch / name.replace(" ", "_").replace("'", "")
    shutil.copytree(base, folder)
    rewrite(folder, key, change)
    before = (folder / "gameDB").read_bytes()
    assert unknown in before.decode(errors="replace"), "the change was not made"
    result = subprocess.run([drive, "--now", STARTED_AT, "--data-dir", folder, scratch / "start.play"], capture_output=True, text=True,
                            timeout=SECONDS_BEFORE_HANG)
    assert result.returncode == 0 and not errors_of(result), result.stderr[-2000:]
    notes = result.stderr.count(f"The saved record '{key}' {READ_WITH_A_CHANGE}")
    assert notes == (1 if noted else 0), f"the change is noted {notes} times"
    kept = [file for file in folder.glob("gameDB.original-*") if file.read_bytes() == before]
    assert len(kept) == (1 if noted else 0), "the file is not kept as it was" if noted else "a copy is kept"
    after = records(folder)
    assert unknown not in json.dumps(after), f"'{unknown}' is written back"
    assert mended(after[key], records(base)[key]), f"not mended: {json.dumps(after[key])[:1500]}"


def main(drive, *chosen):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        base = scratch / "base"
        base.mkdir()
        (scratch / "make.play").write_text(MAKE_SAVE)
        (scratch / "start.play").write_text(START)
        made = subprocess.run([drive, "--now", MADE_AT, "--data-dir", base, scratch / "make.play"], check=True, capture_output=True,
                              text=True)
        assert READ_WITH_A_CHANGE not in made.stderr, "The game's own save was read otherwise than it was written"
        assert queue(records(base)["meta_data"])["normal_key"][0] == "qm_bird_bluebird", "no bird was promised"
        run_each(CASES + QUIET_CASES, chosen, lambda case: check(drive, base, scratch, *case, noted=case in CASES) or
                 ("mended" if case in CASES else "left out"))


def run_each(cases, chosen, run):
    """Runs each case that `chosen` names (all, where it names none), printing what `run` returns of it, and fails
    after the last when any failed."""
    failures = []
    for case in cases:
        if chosen and case[0] not in chosen:
            continue
        try:
            print(f"{case[0]}: {run(case)}")
        except Exception as error:
            failures.append(case[0])
            print(f"{case[0]}: FAILED, {type(error).__name__}: {error}")
    assert not failures, failures


if __name__ == "__main__":
    main(*sys.argv[1:])
