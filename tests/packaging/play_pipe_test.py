#!/usr/bin/env python3
"""play.sh with its output to a pipe whose reader has gone, as in `./play.sh | head -1` once head has its line: the
build goes on and the game starts: play_pipe_test.py SOURCE-FOLDER.

Played in the small tree of moved_clone_test.py, with the real play.sh and set-up, once while the tree is built and
configured and once when it is up to date. Its program notes where it started, since its output goes nowhere.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "window"))
import moved_clone_test  # noqa: E402
from outside_endings_test import closed_pipe  # noqa: E402

PROGRAM = r"""file(WRITE bin/kivo-farm "#!/bin/sh\necho \"$*\" > \"$0.started\"\n")
file(CHMOD bin/kivo-farm PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
"""
OUTPUTS = [("standard output", {"stdout"}), ("standard output and error", {"stdout", "stderr"})]


def main(source):
    for name, closed in OUTPUTS:
        with tempfile.TemporaryDirectory() as folder:
            tree = Path(folder).resolve()
            moved_clone_test.make_tree(Path(source).resolve(), tree)
            (tree / "program.cmake").write_text(PROGRAM)
            for build in ("the first build", "an up-to-date build"):
                started = tree / "build/release/bin/kivo-farm.started"
                started.unlink(missing_ok=True)
                with closed_pipe() as output:
                    streams = {stream: output for stream in closed}
                    played = subprocess.run([tree / "play.sh", "--version"], **streams, timeout=120)
                assert played.returncode == 0, f"With {name} closed, {build} ended with {played.returncode}"
                assert started.exists() and started.read_text() == "--version\n", \
                    f"With {name} closed, the game did not start after {build}"
            print(f"With {name} closed: built and played")


if __name__ == "__main__":
    main(sys.argv[1])
