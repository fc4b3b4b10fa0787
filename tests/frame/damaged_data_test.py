#!/usr/bin/env python3
"""Starts the game on edited copies of its data: damaged_data_test.py PATH-OF-KIVO-DRIVE ASSETS-FOLDER [CASE...].

A player may point --assets at an edited copy. A mistake in it must stop the start with one clear error that names
the file, the entry and what is wrong, as a damaged save does, and never show up later in play.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

PLAY = "start\nplay 20\n"
SECONDS_BEFORE_HANG = 300


def replace(file, old, new):
    def damage(assets):
        path = assets / "Data" / file
        text = path.read_text()
        assert old in text, f"{file} holds no {old}"
        path.write_text(text.replace(old, new, 1))
    return damage


def write(file, text):
    return lambda assets: (assets / "Data" / file).write_text(text)


# name, damage, what the one error must say (None: the game plays)
CASES = [
    ("a plant removed", replace("Plants.json", '"zu_wheat": {', '"zu_retired": {'),
     "Data/Products: qm_product_bread: ProductConfig: ingredients: 'zu_wheat' is not an entry of the data files"),
    ("a chest renamed", replace("Chests.json", '"shop_box_2": {', '"shop_box_two": {'),
     "Data/Shop: qm_shop_chest_2: ShopProductConfig: content: #AddBox: box: 'shop_box_2' is not an entry"),
    ("an empty file", write("Worlds.json", ""), "The data file 'Data/Worlds' is empty"),
    ("a file without entries", write("Notifications.json", "{}"), None),
]


def errors_of(result):
    """The errors that the game logged, without the crash reporter's echo of them."""
    return [line for line in result.stderr.splitlines()
            if line.startswith(("error:", "exception:")) and "CrashReportingService" not in line]


def check(drive, source, damage, message):
    with tempfile.TemporaryDirectory() as scratch:
        assets, data, script = Path(scratch) / "assets", Path(scratch) / "data", Path(scratch) / "play.play"
        shutil.copytree(source, assets)
        data.mkdir()
        script.write_text(PLAY)
        damage(assets)
        try:
            result = subprocess.run([drive, "--data-dir", data, "--assets", assets, script], capture_output=True,
                                    text=True, timeout=SECONDS_BEFORE_HANG)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"it hung for {SECONDS_BEFORE_HANG} s")
        errors = errors_of(result)
        if message is None:
            assert result.returncode == 0 and not errors, result.stderr[-2000:]
            return
        assert result.returncode == 1, f"it ended with {result.returncode}: {result.stderr[-2000:]}"
        assert len(errors) == 1 and "could not start" in errors[0] and message in errors[0], errors


def main(drive, source, *chosen):
    failures = []
    for name, damage, message in CASES:
        if chosen and name not in chosen:
            continue
        try:
            check(drive, Path(source), damage, message)
            print(f"{name}: {'plays' if message is None else 'refuses'}")
        except Exception as error:
            failures.append(name)
            print(f"{name}: FAILED, {type(error).__name__}: {error}")
    assert not failures, failures


if __name__ == "__main__":
    main(*sys.argv[1:])
