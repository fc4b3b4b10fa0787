#!/usr/bin/env python3
"""The window tests' private X servers serve a client that comes as the last one leaves: private_server_test.py.

The tests look at the screen with xdotool, a client that comes and goes, while the game starts. A server that reset
whenever its last client left would drop a client that came meanwhile, the game among them, which would then find no
display for its window or its message box. Here a client connects and begins its setup only once the last one has
left, which is seen in the files that the server holds open.
"""
import os
import shutil
import socket
import struct
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import first_window_test  # noqa: E402
import window_test  # noqa: E402

SKIPPED = 77
# The client's half of the X protocol's setup, least significant byte first and without authorisation.
SETUP = struct.pack("<cxHHHH2x", b"l", 11, 0, 0, 0)


def connected(number):
    client = socket.socket(socket.AF_UNIX)
    client.settimeout(window_test.PATIENCE_SECONDS)
    client.connect(f"/tmp/.X11-unix/X{number}")
    return client


def served(client):
    """Whether the server takes the client, rather than hanging up on it."""
    try:
        client.sendall(SETUP)
        return client.recv(1) == b"\x01"
    except (BrokenPipeError, ConnectionResetError):
        return False


def wait_until(holds, what):
    deadline = time.monotonic() + window_test.PATIENCE_SECONDS
    while not holds():
        assert time.monotonic() < deadline, f"Waited in vain for {what}"
        time.sleep(0.01)


def assert_serves_who_comes_as_the_last_leaves(display):
    """A client that the server has taken but not yet set up when the last one leaves is set up all the same."""
    number = int(display.removeprefix(":"))
    server, = map(int, Path(f"/proc/self/task/{os.getpid()}/children").read_text().split())  # started by the helper

    def connections():  # and the server's other files, which stay as they are meanwhile
        return len(os.listdir(f"/proc/{server}/fd"))

    with connected(number) as last:
        assert served(last), f"The server on {display} took no client"
        alone = connections()
        with connected(number) as coming:
            wait_until(lambda: connections() > alone, "the server to take the second client")
            last.close()
            wait_until(lambda: connections() <= alone, "the server to let the first client go")
            assert served(coming), f"The server on {display} dropped a client that came as the last one left"


def main():
    if not shutil.which("Xvfb"):
        print("Skipped: Xvfb is needed for a private X server")
        return SKIPPED
    with tempfile.TemporaryDirectory() as name:
        with window_test.x_server(Path(name)) as display:
            assert_serves_who_comes_as_the_last_leaves(display.environment["DISPLAY"])
        with first_window_test.x_server(Path(name), (640, 480)) as display:
            assert_serves_who_comes_as_the_last_leaves(display)
    return 0


if __name__ == "__main__":
    sys.exit(main())
