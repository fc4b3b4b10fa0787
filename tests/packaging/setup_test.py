#!/usr/bin/env python3
"""Runs the set-up's package step against stand-ins for the system's tools: setup_test.py SOURCE-FOLDER.

The stand-ins answer as a user or as root, with sudo that lets the user in, refuses or is missing, online or offline,
and note each call, so nothing is installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# Offline, apt 2.6 only warns about the lists it could not fetch, unless told to take that as an error; what it would
# then install fails to download.
APT_GET = """echo "apt-get $*" >> "$CALLS"
[ -z "$OFFLINE" ] && exit 0
case "$*" in
  update*--error-on=any*) echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2; exit 100;;
  update*) echo "W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
           echo "W: Some index files failed to download. They have been ignored, or old ones used instead." >&2;;
  *) echo "E: Unable to fetch some archives, maybe run apt-get update or try with --fix-missing?" >&2; exit 100;;
esac"""

# Without a rule for the user, or without a terminal to ask for the password on, sudo refuses whatever it is given.
SUDO = '''echo "sudo $1" >> "$CALLS"
[ -z "$REFUSE" ] || { echo "Sorry, user player may not run sudo on kivo." >&2; exit 1; }
[ "$1" = -v ] || exec "$@"'''

STAND_INS = {
    "id": 'echo "$FAKE_UID"',
    "dpkg-query": 'case " $INSTALLED " in *" ${!#} "*) echo -n "install ok installed";; *) exit 1;; esac',
    "apt-get": APT_GET,
    "sudo": SUDO,
}

# As play.sh runs it: inside an && list, where errexit does not stop a failing step.
SCRIPT = "set -euo pipefail; source tools/setup.sh; install_packages && echo built"


def run(source, folder, *, uid, sudo, offline=False, refuse=False, installed=()):
    tools = folder / "bin"
    shutil.rmtree(tools, ignore_errors=True)
    tools.mkdir()
    for name, body in STAND_INS.items():
        if name != "sudo" or sudo:
            (tools / name).write_text(f"#!{shutil.which('bash')}\n{body}\n")
            (tools / name).chmod(0o755)
    for name in ("grep", "env"):  # what the set-up needs from the system, and nothing that could be sudo
        (tools / name).symlink_to(shutil.which(name))
    calls = folder / "calls"
    calls.write_text("")
    environment = {"PATH": str(tools), "FAKE_UID": str(uid), "CALLS": str(calls), "OFFLINE": "1" if offline else "",
                   "REFUSE": "1" if refuse else "", "INSTALLED": " ".join(installed)}
    done = subprocess.run([shutil.which("bash"), "-c", SCRIPT], cwd=source, env=environment, capture_output=True,
                          text=True, timeout=60)
    return done, calls.read_text().splitlines()


def wanted(source):
    lines = (Path(source) / "packages.txt").read_text().splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def assert_asks_root(done, calls, expected_calls, missing):
    """The set-up stopped before installing, saying what is missing and the one command that installs it as root."""
    assert done.returncode != 0 and "built" not in done.stdout, done
    assert calls == expected_calls, calls
    assert f"missing: {missing}\n" in done.stderr, done.stderr
    assert f"  apt-get update && apt-get install -y --no-install-recommends {missing}\n" in done.stderr, done.stderr
    assert "not found" not in done.stderr, done.stderr


def main(source):
    packages = wanted(source)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)

        done, calls = run(source, folder, uid=1000, sudo=False, installed=packages[1:])
        assert_asks_root(done, calls, [], packages[0])
        done, calls = run(source, folder, uid=1000, sudo=True, refuse=True, installed=packages[1:])
        assert_asks_root(done, calls, ["sudo -v"], packages[0])

        for uid, sudo in ((0, []), (1000, ["sudo -v", "sudo apt-get"])):
            done, calls = run(source, folder, uid=uid, sudo=bool(sudo), offline=True, installed=packages[1:])
            assert done.returncode != 0 and "built" not in done.stdout, done
            assert calls == [*sudo, "apt-get update --error-on=any"], calls
            assert "Could not fetch the package lists" in done.stderr, done.stderr

        done, calls = run(source, folder, uid=1000, sudo=True, installed=packages[2:])
        assert done.returncode == 0 and "built" in done.stdout, done
        install = f"apt-get install -y --no-install-recommends {packages[0]} {packages[1]}"
        assert calls == ["sudo -v", "sudo apt-get", "apt-get update --error-on=any", "sudo env", install], calls

        done, calls = run(source, folder, uid=1000, sudo=False, installed=packages)
        assert done.returncode == 0 and "built" in done.stdout and calls == [], (done, calls)


if __name__ == "__main__":
    main(sys.argv[1])
