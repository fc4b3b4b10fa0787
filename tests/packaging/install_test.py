#!/usr/bin/env python3
"""Installs the game into a scratch prefix and plays it there, from another folder: install_test.py BUILD-FOLDER.

The installed game reads only the data installed beside it, so anything the install leaves out shows up in play.
"""
import configparser
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "window"))
import window_test  # noqa: E402


def desktop_entry(prefix):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(prefix / "share/applications/kivo-farm.desktop")
    return entry["Desktop Entry"]


def main(build):
    with tempfile.TemporaryDirectory() as name:
        prefix = Path(name)
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        entry = desktop_entry(prefix)
        binary = prefix / "bin" / entry["Exec"].split()[0]
        assert binary.is_file(), f"The desktop entry starts {binary}, which is not installed"
        icon = prefix / "share/icons/hicolor/scalable/apps" / f"{entry['Icon']}.svg"
        assert icon.is_file(), f"The desktop entry shows {icon}, which is not installed"
        os.chdir("/")
        window_test.main(binary)


if __name__ == "__main__":
    main(sys.argv[1])
