#!/usr/bin/env python3
"""Runs the set-up's package step against stand-ins for the system's tools: setup_test.py SOURCE-FOLDER.

The stand-ins answer as a user or as root, with or without sudo, and note each call, so nothing is installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

STAND_INS = {
    "id": 'echo "$FAKE_UID"',
    "dpkg-query": 'case " $INSTALLED " in *" ${!#} "*) echo -n "install ok installed";; *) exit 1;; esac',
    "apt-get": 'echo "apt-get $*" >> "$CALLS"; [ "$1" != update ] || exit "$UPDATE_STATUS"',
    "sudo": 'echo "sudo" >> "$CALLS"; exec "$@"',
}

# As play.sh runs it: inside an && list, where errexit does not stop a failing step.
SCRIPT = "set -euo pipefail; source tools/setup.sh; install_packages && echo built"


def run(source, folder, *, uid, sudo, update_status=0, installed=()):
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
    environment = {"PATH": str(tools), "FAKE_UID": str(uid), "CALLS": str(calls), "UPDATE_STATUS": str(update_status),
                   "INSTALLED": " ".join(installed)}
    done = subprocess.run([shutil.which("bash"), "-c", SCRIPT], cwd=source, env=environment, capture_output=True,
                          text=True, timeout=60)
    return done, calls.read_text().splitlines()


def wanted(source):
    lines = (Path(source) / "packages.txt").read_text().splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def main(source):
    packages = wanted(source)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)

        done, calls = run(source, folder, uid=1000, sudo=False, installed=packages[1:])
        assert done.returncode != 0 and "built" not in done.stdout, done
        assert calls == [], calls
        assert f"missing: {packages[0]}\n" in done.stderr, done.stderr
        assert f"apt-get install -y --no-install-recommends {packages[0]}\n" in done.stderr, done.stderr
        assert "not found" not in done.stderr, done.stderr

        done, calls = run(source, folder, uid=0, sudo=False, update_status=100)
        assert done.returncode != 0 and "built" not in done.stdout, done
        assert calls == ["apt-get update"], calls

        done, calls = run(source, folder, uid=1000, sudo=True, installed=packages[2:])
        assert done.returncode == 0 and "built" in done.stdout, done
        assert calls == ["sudo", "apt-get update", "sudo", f"apt-get install -y --no-install-recommends {packages[0]} {packages[1]}"], calls

        done, calls = run(source, folder, uid=1000, sudo=False, installed=packages)
        assert done.returncode == 0 and "built" in done.stdout and calls == [], (done, calls)


if __name__ == "__main__":
    main(sys.argv[1])
