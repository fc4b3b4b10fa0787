#!/usr/bin/env python3
"""Starts a saved late-game farm on the game's data as a new version may have changed it:
new_catalogue_test.py PATH-OF-KIVO-DRIVE ASSETS-FOLDER [CASE...].

What the game makes anew from the data, an offer, a daily deal, and an event, a producer or a world's plant of which
the player holds nothing, is dropped without a word once the data no longer has it: no note, no copy of the file and
no popup, and the rest of the farm plays on as it was saved. What the player holds is another matter: a kind in the
barn, a producer built, a plant unlocked or an event's gifts still to open that the data no longer has are noted, the
file is kept as it was beside it, and the player is told.
"""
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from damaged_save_test import errors_of, meta, of, records, world
from unknown_id_test import deal_ids, offer_ids, run_each

# The seed draws a seed-rain deal into the daily deals; the start is on the day of the save, so that they stay.
SEED, MADE_AT, STARTED_AT = "2", "2026-11-02T09:00:00Z", "2026-11-02T10:00:00Z"
MAKE_SAVE = "start\nconsole player_level 30\nconsole unlock_all_birds\nplay 120\nrestart\nplay 30\n"
# A farm that visited the winter fair on its first day, and goes back to it on that day.
FAIR_MADE_AT, FAIR_STARTED_AT = "2026-12-15T09:00:00Z", "2026-12-15T10:00:00Z"
MAKE_FAIR_SAVE = """start
console player_level 30
console unlock_all_birds
restart
wait 30
tap Winter2026/Visit
wait 0.6
tap-text "Let's go!"
wait 4
play 30
restart
play 10
"""
ENTER_FAIR = "wait 2\ntap Winter2026/Visit\n"
MENDED = "Farm mended"
QUIET = f'wait 5\nexpect-no-text "{MENDED}"\n'
TOLD = f'expect-popup generic_popup\nexpect-text "{MENDED}"\nwait 5\n'
READ_WITH_A_CHANGE = "was read with a change"
SECONDS_BEFORE_HANG = 300

OFFER, DEAL, PRODUCT = "qm_shop_lucky_streak", "qm_deal_seed_rain", "qm_product_melon_smoothie"
EVENT, PRODUCER = "qm_event_yearly_xmas", "qm_juice_bar"
STARTED, ENDED, DISABLED = 1, 2, 3


def entry_end(text, start):
    """Where the JSON value that opens at `start` ends, strings and their escapes skipped."""
    depth, inside, escaped = 0, False, False
    for at in range(start, len(text)):
        char = text[at]
        if inside:
            inside, escaped = (char != '"' or escaped), (char == "\\" and not escaped)
        elif char == '"':
            inside = True
        elif char in "{[":
            depth += 1
        elif char in "}]":
            depth -= 1
            if depth == 0:
                return at + 1
    raise AssertionError("the entry does not end")


def without_entry(file, id_):
    """Takes the entry out of the data file, and its id out of every list that names it, as a new version would."""
    def change(assets):
        path = assets / "Data" / file
        text = path.read_text()
        opening = f'"{id_}": {{'
        start = text.index(opening)
        end = entry_end(text, start + len(opening) - 1)
        if text[end:].lstrip().startswith(","):
            end = text.index(",", end) + 1
        else:  # the last entry: the comma before it goes
            start = text.rindex(",", 0, start)
        path.write_text(text[:start] + text[end:])
        for data in (assets / "Data").glob("*.json"):
            data.write_text(re.sub(rf',\s*"{id_}"(?!\s*:)|"{id_}",\s*', "", data.read_text()))
        assert f'"{id_}"' not in "".join(data.read_text() for data in (assets / "Data").glob("*.json")), id_
    return change


def farm(saved, gone):
    """What a start that only waits leaves as it was, but for the entry `gone`: balances, birds and their levels, the
    level, barn, each world's experience and plants, the player, and the ids of what the meta record lists. The
    balance of experience is the world's that is played."""
    meta_data, world_data = saved["meta_data"], saved["default_world_world_data"]
    ids = {field: [entry["UniqueId"]["id"] for entry in meta_data[field]]
           for field in ("currencies", "birds", "buildings", "producers", "inGameEvents")}
    ids.update(shopProducts=offer_ids(meta_data), dailyShop=deal_ids(meta_data))
    found = {
        "balances": {entry["UniqueId"]["id"]: entry["Currency"]["amount"] for entry in meta_data["currencies"]
                     if "Currency" in entry and "CurrencyRecharge" not in entry and entry["UniqueId"]["id"] != "xp"},
        "birds": {entry["UniqueId"]["id"]: (entry["Level"], entry["Piece"]) for entry in meta_data["birds"]},
        "level": world_data["playerLevel"],
        "barn": dict(world_data["warehouse"]),
        "worlds": {key: (record["xp"], [plant for plant in record["plants"] if plant["UniqueId"]["id"] != gone])
                   for key, record in saved.items() if key.endswith("_world_data")},
        "player": json.loads(saved["core_persistence"]["user_id_key"]),
    } | {f"listed {field}": [id_ for id_ in listed if id_ != gone] for field, listed in ids.items()}
    for part in ("balances", "birds", "barn"):
        found[part].pop(gone, None)
    return found


def fair(status, level):
    """The winter fair as a farm that played it to `level` left it, in `status`."""
    def change(record):
        event = of(record, "inGameEvents", EVENT)
        event["InGameEventStatus"]["value"] = status
        event["EventMetrics"]["data"].update(playerLevel=level, isEnteredToEvent=True, isEventEnabled=True)
        event.pop("LevelCompletedEventTrigger", None)
    return meta(change)


# name, the data file and the entry taken out of it, the change to the save before it, whether it is told
CASES = [
    ("an offer taken out of the shop", "Shop.json", OFFER, None, False),
    ("a deal taken out of the daily deals", "Deals.json", DEAL, None, False),
    ("a kind in the barn taken out of the products", "Products.json", PRODUCT,
     world(lambda r: r["warehouse"].update({PRODUCT: 2})), True),
    ("a fair that the farm never saw", "Events.json", EVENT, None, False),
    ("a fair played and collected", "Events.json", EVENT, fair(DISABLED, 6), False),
    ("a fair ended with no level finished", "Events.json", EVENT, fair(ENDED, 1), False),
    ("a fair ended with its gifts unopened", "Events.json", EVENT, fair(ENDED, 6), True),
    ("a fair under way with gifts earned", "Events.json", EVENT, fair(STARTED, 3), True),
    ("a producer never built", "Producers.json", PRODUCER, None, False),
    ("a producer built", "Producers.json", PRODUCER,
     meta(lambda r: of(r, "producers", PRODUCER).update(Established={})), True),
    ("a plant never unlocked", "Plants.json", "zu_watermelon", None, False),
    ("a plant grown", "Plants.json", "zu_broccoli", None, True),
]
# The same, on entering the fair's world.
FAIR_CASES = [
    ("a winter plant beyond the fair's level", "WinterPlants.json", "zu_xmas_snowdrop", None, False),
]


def check(drive, source, scratch, name, file, gone, edit_save, told, farm_made):
    base, started_at, enter = farm_made
    here = scratch / name.replace(" ", "_")
    assets, folder, script = here / "assets", here / "save", here / "start.play"
    shutil.copytree(source, assets)
    shutil.copytree(base, folder)
    without_entry(file, gone)(assets)
    if edit_save:
        edit_save(folder)
    was = records(folder)
    before = (folder / "gameDB").read_bytes()
    script.write_text("start\n" + enter + (TOLD if told else QUIET))
    result = subprocess.run([drive, "--seed", SEED, "--now", started_at, "--data-dir", folder, "--assets", assets,
                             script], capture_output=True, text=True, timeout=SECONDS_BEFORE_HANG)
    assert result.returncode == 0 and not errors_of(result), result.stderr[-2000:]
    kept = [file for file in folder.glob("gameDB.original-*") if file.read_bytes() == before]
    after = records(folder)
    if told:
        assert READ_WITH_A_CHANGE in result.stderr, "the change is not noted"
        assert len(kept) == 1, "the file is not kept as it was"
    else:
        assert READ_WITH_A_CHANGE not in result.stderr, [line for line in result.stderr.splitlines()
                                                         if READ_WITH_A_CHANGE in line]
        assert not list(folder.glob("gameDB.original-*")), "a copy is kept"
    assert f'"{gone}"' not in json.dumps(after), f"'{gone}' is written back"
    expected, found = farm(was, gone), farm(after, gone)
    assert found == expected, {part: (value, found[part]) for part, value in expected.items() if found[part] != value}


def make(drive, scratch, name, made_at, script):
    base = scratch / name
    base.mkdir()
    (scratch / f"{name}.play").write_text(script)
    made = subprocess.run([drive, "--seed", SEED, "--now", made_at, "--data-dir", base, scratch / f"{name}.play"],
                          check=True, capture_output=True, text=True)
    assert READ_WITH_A_CHANGE not in made.stderr and not list(base.glob("gameDB.*")), \
        "The game's own save was read otherwise than it was written"
    return base


def main(drive, source, *chosen):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        base = make(drive, scratch, "base", MADE_AT, MAKE_SAVE)
        saved = records(base)["meta_data"]
        assert OFFER in offer_ids(saved) and DEAL in deal_ids(saved), (offer_ids(saved), deal_ids(saved))
        fair_base = make(drive, scratch, "fair", FAIR_MADE_AT, MAKE_FAIR_SAVE)
        home, fair = (base, STARTED_AT, ""), (fair_base, FAIR_STARTED_AT, ENTER_FAIR)
        rows = [case + (home,) for case in CASES] + [case + (fair,) for case in FAIR_CASES]
        run_each(rows, chosen, lambda row: check(drive, Path(source), scratch, *row) or
                 ("told" if row[4] else "quiet"))


if __name__ == "__main__":
    main(*sys.argv[1:])
