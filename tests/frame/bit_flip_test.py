#!/usr/bin/env python3
"""Flips single bits across a real saved game and starts on each: bit_flip_test.py PATH-OF-KIVO-DRIVE [FLIPS] [SEED].

The save is made by a long play in two worlds and a restart, which must read every record as it was written. Each
start on a flipped copy either refuses, one clear error, with the file untouched, or plays a minute with no error in
any frame. Wherever loading skipped or changed anything of a record, or the file was repaired, a file beside the save
holds what the save held before the start, so that nothing the damage hid is written over for good.
"""
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from damaged_save_test import errors_of

# The winter fair opens two days after the first start, and its world has records of its own.
MADE_AT, PLAYED_ON_AT = "2026-12-13T09:00:00Z", "2026-12-16T09:00:00Z"
MAKE_SAVE = """start
console player_level 10
console unlock_bird qm_bird_bluebird
play 240
restart
away 172800
wait 2
tap Winter2026/Visit
wait 0.6
tap-text "Let's go!"
wait 4
play 60
restart
play 30
"""
# A world's plants or chase that cannot be read are dropped with an error of the world's loading, and the game
# plays on without them, with the save kept as it was.
WORLD_MENDED = "[WorldHelper]"
PLAY_ON = f'allow-error "{WORLD_MENDED}"\nstart\nwait 60\n'

SECONDS_BEFORE_HANG = 300
READ_WITH_A_CHANGE = "was read with a change"


def start_on(drive, base, scratch, bit):
    """Returns the outcome of a start on the save with `bit` flipped, or raises what went wrong."""
    folder = scratch / f"flip-{bit}"
    shutil.copytree(base, folder)
    save = bytearray((folder / "gameDB").read_bytes())
    save[bit // 8] ^= 1 << bit % 8
    (folder / "gameDB").write_bytes(save)
    result = subprocess.run([drive, "--now", PLAYED_ON_AT, "--data-dir", folder, scratch / "play_on.play"],
                            capture_output=True, text=True, errors="replace", timeout=SECONDS_BEFORE_HANG)
    copies = [file for file in folder.glob("gameDB?*") if file.is_file() and not file.name.endswith("-journal")]
    kept = any(copy.read_bytes() == save for copy in copies)
    # The world's loading may drop what it cannot read only where the save is kept as it was.
    errors = [error for error in errors_of(result) if result.returncode or not kept or WORLD_MENDED not in error]
    where = f"bit {bit} (byte {bit // 8}): {errors or result.stderr[-1500:]}"
    assert result.returncode in (0, 1), f"it ended with {result.returncode} at {where}"
    if result.returncode == 1:
        assert len(errors) == 1 and "could not start" in errors[0], f"not one clear refusal at {where}"
        assert (folder / "gameDB").read_bytes() == save, f"a refused save was written to at {where}"
        outcome = "refused"
    else:
        assert not errors, f"errors in play at {where}"
        outcome = "played"
    if outcome == "played" and (READ_WITH_A_CHANGE in result.stderr or copies):
        assert kept, f"nothing beside the save holds it at {where}"
        outcome += ", kept a copy"
    shutil.rmtree(folder)
    return outcome


def main(drive, flips="200", seed="25"):
    with tempfile.TemporaryDirectory() as name:
        scratch = Path(name)
        base = scratch / "base"
        base.mkdir()
        (scratch / "make.play").write_text(MAKE_SAVE)
        made = subprocess.run([drive, "--now", MADE_AT, "--data-dir", base, scratch / "make.play"], check=True,
                              capture_output=True, text=True)
        assert READ_WITH_A_CHANGE not in made.stderr, "The game's own save was read otherwise than it was written"
        assert "xmas_world_world_data" in (base / "gameDB").read_text(errors="replace"), "No world change was saved"
        (scratch / "play_on.play").write_text(PLAY_ON)
        bits = random.Random(int(seed)).sample(range(8 * (base / "gameDB").stat().st_size), int(flips))
        outcomes, failures = {}, []
        with ThreadPoolExecutor(max_workers=8) as pool:
            for future in [pool.submit(start_on, drive, base, scratch, bit) for bit in bits]:
                try:
                    outcome = future.result()
                    outcomes[outcome] = outcomes.get(outcome, 0) + 1
                except AssertionError as error:
                    failures.append(str(error))
        print(f"{len(bits)} flips: {outcomes}, {len(failures)} failed")
        for failure in failures:
            print("FAILED:", failure)
        assert not failures


if __name__ == "__main__":
    main(*sys.argv[1:])
