#!/usr/bin/env python3
"""Starts the game on edited copies of its data, and on folders that hold none:
damaged_data_test.py PATH-OF-KIVO-DRIVE PATH-OF-KIVO-FARM ASSETS-FOLDER [CASE...].

A player may point --assets at an edited copy. A mistake in it must stop the start with one clear error that names
the file by its path, the entry and what is wrong, as a damaged save does, and never show up later in play. A folder
that is not the game's data is refused before the window, naming the folder.
"""
import functools
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "support"))
from own_environment import own_environment  # noqa: E402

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
    def damage(assets):
        (assets / file).write_text(text)
    return damage


def through_a_link(assets):
    """The copy as a link into its Data and back out: the system goes back to the copy, the text to its parent."""
    (assets.parent / "link").symlink_to(assets / "Data")
    return assets.parent / "link" / ".."


# name, damage (which may give the folder to name in place of the copy), what the one error must say, with {assets}
# for the copy's folder (None: the game plays)
CASES = [
    ("a plant removed", replace("Plants.json", '"zu_wheat": {', '"zu_retired": {'),
     "Data/Products: qm_product_bread: ProductConfig: ingredients: 'zu_wheat' is not an entry of the data files"),
    ("a chest renamed", replace("Chests.json", '"shop_box_2": {', '"shop_box_two": {'),
     "Data/Shop: qm_shop_chest_2: ShopProductConfig: content: #AddBox: box: 'shop_box_2' is not an entry"),
    ("an empty data file", write("Data/Worlds.json", ""), "The file '{assets}/Data/Worlds.json' is empty"),
    ("an empty settings file", write("KivoAnalyticsSettings.json", "\n"),
     "The file '{assets}/KivoAnalyticsSettings.json' is empty"),
    ("a file without entries", write("Data/Notifications.json", "{}"), None),
    ("a folder reached through a link", through_a_link, None),
]

NO_DATA = "The folder {} holds no game data: {}. Give --assets a copy of the game's assets folder."

# name, the folder given to --assets and the working folder of the start, given the scratch and the assets folders,
# and what the refusal must say of the folder
FOLDERS = [
    ("an empty folder", lambda scratch, source: (scratch / "empty", scratch), "it has no Scenes/Entry.json"),
    ("a missing folder", lambda scratch, source: (scratch / "none", scratch), "there is no such folder"),
    ("a file", lambda scratch, source: (source / "Scenes" / "Entry.json", scratch), "it is a file, not a folder"),
    # By a relative path, which the message gives whole.
    ("the source tree", lambda scratch, source: (Path("."), source.parent), "it has no Scenes/Entry.json"),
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
        folder = damage(assets) or assets
        try:
            result = subprocess.run([drive, "--data-dir", data, "--assets", folder, script], capture_output=True,
                                    text=True, timeout=SECONDS_BEFORE_HANG)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"it hung for {SECONDS_BEFORE_HANG} s")
        errors = errors_of(result)
        if message is None:
            assert result.returncode == 0 and not errors, result.stderr[-2000:]
            return
        message = message.format(assets=assets)
        assert result.returncode == 1, f"it ended with {result.returncode}: {result.stderr[-2000:]}"
        assert len(errors) == 1 and "could not start" in errors[0] and message in errors[0], errors


def check_folder(farm, source, folder_of, reason):
    """The game itself, with no display: the refusal goes to standard error, where a message box would show it."""
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        (scratch / "empty").mkdir()
        folder, working = folder_of(scratch, source)
        environment = own_environment(scratch, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        result = subprocess.run([farm, "--data-dir", scratch / "data", "--assets", folder], cwd=working,
                                env=environment, capture_output=True, text=True, timeout=SECONDS_BEFORE_HANG)
        expected = NO_DATA.format(os.path.normpath(working / folder), reason)
        assert result.returncode == 1, f"it ended with {result.returncode}: {result.stderr[-2000:]}"
        assert errors_of(result) == [f"error: {expected}"], result.stderr[-2000:]


def main(drive, farm, source, *chosen):
    source, farm = Path(source).resolve(), Path(farm).resolve()  # the folder cases start elsewhere
    runs = [(name, functools.partial(check, drive, source, damage, message), "plays" if message is None else "refuses")
            for name, damage, message in CASES]
    runs += [(name, functools.partial(check_folder, farm, source, folder_of, reason), "refuses")
             for name, folder_of, reason in FOLDERS]
    failures = []
    for name, run, outcome in runs:
        if chosen and name not in chosen:
            continue
        try:
            run()
            print(f"{name}: {outcome}")
        except Exception as error:
            failures.append(name)
            print(f"{name}: FAILED, {type(error).__name__}: {error}")
    assert not failures, failures


if __name__ == "__main__":
    main(*sys.argv[1:])
