#!/usr/bin/env python3
"""Removes the game with the README's command from a prefix among the player's own folders: uninstall_test.py
BUILD-FOLDER.

Only the game's files go, and the folders of its own that they leave empty; the player's folders stay, empty or not,
even where their names are the game's. A removal that finds none of the files that it lists says so, and fails.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import install_test  # noqa: E402

SCRIPT = install_test.README.parent / "packaging/uninstall.sh"
NOTHING_THERE = "None of the files that"
# The player keeps each version of the game in a folder of its own, and folders of their own beside and inside it;
# the shared folders that the game's files go to were there before, empty, and stay.
PREFIX = "games/kivo-farm/1.0"
SHARED = ["bin", "share/applications", install_test.EMPTY]
PLAYERS = ["games/kivo-farm/0.9", f"{PREFIX}/share/notes", f"{PREFIX}/share/games/other",
           *(f"{PREFIX}/{folder}" for folder in SHARED)]


def remove(build):
    return subprocess.run([SCRIPT, build], capture_output=True, text=True)


def everything(folder, build):
    return sorted(path for path in folder.rglob("*") if not path.is_relative_to(build))


def main(build):
    with tempfile.TemporaryDirectory() as name:
        home = Path(name)
        installer = install_test.build_of_its_own(Path(build), home / "build")
        for folder in PLAYERS:
            (home / folder).mkdir(parents=True)
        before = everything(home, installer)
        subprocess.run(["cmake", "--install", installer, "--prefix", home / PREFIX], check=True,
                       stdout=subprocess.DEVNULL)
        assert (home / PREFIX / "share/games/kivo-farm/Scenes/Entry.json").is_file(), "Nothing was installed"

        removed = remove(installer)
        assert removed.returncode == 0, removed.stderr
        left = everything(home, installer)
        assert left == before, f"Removing the game left {sorted(set(left) - set(before))[:5]} and took " \
                               f"{sorted(set(before) - set(left))[:5]}"

        # Once more, and with a list of nothing: no file of it is there.
        for case in ("a second removal", "an empty list"):
            removed = remove(installer)
            assert removed.returncode != 0 and NOTHING_THERE in removed.stderr, \
                f"{case} ended with {removed.returncode}: {removed.stderr}"
            (installer / "install_manifest.txt").write_text("")
        assert everything(home, installer) == before, "A removal of nothing changed the folders"


if __name__ == "__main__":
    main(sys.argv[1])
