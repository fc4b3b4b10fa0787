#!/usr/bin/env python3
"""play.sh where its output goes nowhere: to a pipe whose reader has gone, as in `./play.sh | head -1` once head has
its line, or with its standard streams closed, as in `./play.sh >&- 2>&-`. The build goes on and the game starts:
play_pipe_test.py SOURCE-FOLDER. test.sh builds and tests without its standard streams too, where it has to say
that the build folder was configured in another folder.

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
# What goes nowhere: the streams sent to the pipe, and the shell's redirections that close streams.
OUTPUTS = [("standard output sent to a pipe that nobody reads", {"stdout"}, ""),
           ("standard output and error sent to a pipe that nobody reads", {"stdout", "stderr"}, ""),
           ("standard output and error closed", set(), ">&- 2>&-"),
           ("every standard stream closed", set(), "<&- >&- 2>&-")]


def run(command, piped, closing):
    with closed_pipe() as output:
        streams = {stream: output for stream in piped}
        return subprocess.run(["bash", "-c", f'"$@" {closing}', "run", *command], **streams, timeout=120)


def new_tree(source, folder):
    tree = Path(folder).resolve()
    moved_clone_test.make_tree(Path(source).resolve(), tree)
    return tree


def main(source):
    for name, piped, closing in OUTPUTS:
        with tempfile.TemporaryDirectory() as folder:
            tree = new_tree(source, folder)
            (tree / "program.cmake").write_text(PROGRAM)
            for build in ("the first build", "an up-to-date build"):
                started = tree / "build/release/bin/kivo-farm.started"
                started.unlink(missing_ok=True)
                played = run([tree / "play.sh", "--version"], piped, closing)
                assert played.returncode == 0, f"With {name}, {build} ended with {played.returncode}"
                assert started.exists() and started.read_text() == "--version\n", \
                    f"With {name}, the game did not start after {build}"
        if closing:  # in a tree of its own, whose program's test passes, built before elsewhere: test.sh says so
            with tempfile.TemporaryDirectory() as folder:
                tree = new_tree(source, folder)
                (tree / "build/release").mkdir(parents=True)
                (tree / "build/release/CMakeCache.txt").write_text("CMAKE_HOME_DIRECTORY:INTERNAL=/elsewhere\n")
                tested = run([tree / "test.sh"], piped, closing)
            assert tested.returncode == 0, f"With {name}, test.sh ended with {tested.returncode}"
        print(f"With {name}: built and played")


if __name__ == "__main__":
    main(sys.argv[1])
