#!/usr/bin/env python3
"""Another client destroys the window at the very moment that the game's graphics driver asks the display for the
window's size: destroyed_as_drawn_test.py PATH-OF-KIVO-FARM PATH-OF-KIVO-DRIVE.

The game reaches the display through a relay of the test's own, which passes every request on as it is, but once
armed holds the first request for the window's geometry until the window is destroyed. That request is the driver's,
in the frame that draws into the window, where a check before the frame cannot see the destruction coming. The game
must end as when its window is closed: with 0, and the harvest saved.
"""
import contextlib
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True  # nothing of the test is left in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
import tiny_manager  # noqa: E402
import window_test  # noqa: E402

GET_GEOMETRY = 14
BIG_REQUEST_UNITS = 0  # a request's length of 0 says that a longer one follows
# Destructions, each in a start of its own: what a driver that reads the size in vain finds in its place varies, so
# that one that does so crashed the game in about one destruction of ten.
TRIES = 16
HARVESTS = 3  # rounds of swipes, since the last start may have left nothing ripe


class Relay:
    """Listens on a TCP display of its own and relays each client to the X server `number` through its socket."""

    def __init__(self, number):
        self.server_socket = f"/tmp/.X11-unix/X{number}"
        self.listener = socket.socket()
        for display in range(100, 300):
            with contextlib.suppress(OSError):
                self.listener.bind(("127.0.0.1", 6000 + display))
                self.display = f"127.0.0.1:{display}"
                break
        else:
            raise AssertionError("No display number is free for the relay")
        self.listener.listen()
        self.armed = None  # the window to destroy, with the function that destroys it
        self.held = threading.Event()
        threading.Thread(target=self.accept, daemon=True).start()

    def arm(self, window, destroy):
        self.held.clear()
        self.armed = (window, destroy)

    def accept(self):
        while True:
            client, _ = self.listener.accept()
            server = socket.socket(socket.AF_UNIX)
            server.connect(self.server_socket)
            threading.Thread(target=copy, args=(server, client), daemon=True).start()
            threading.Thread(target=self.relay_requests, args=(client, server), daemon=True).start()

    def relay_requests(self, client, server):
        with contextlib.suppress(OSError):
            stream = Stream(client)
            head = stream.take(12)
            order = "<" if head[:1] == b"l" else ">"
            name, data = struct.unpack_from(order + "HH", head, 6)
            server.sendall(head + stream.take(padded(name) + padded(data)))
            while True:
                request = stream.take(4)
                units = struct.unpack_from(order + "H", request, 2)[0]
                if units == BIG_REQUEST_UNITS:
                    request += stream.take(4)
                    units = struct.unpack_from(order + "I", request, 4)[0]
                request += stream.take(4 * units - len(request))
                if request[0] == GET_GEOMETRY and self.armed:
                    window, destroy = self.armed
                    if struct.unpack_from(order + "I", request, 4)[0] == window:
                        self.armed = None
                        destroy(window)
                        self.held.set()
                server.sendall(request)


class Stream:
    def __init__(self, connection):
        self.connection, self.buffer = connection, b""

    def take(self, size):
        while len(self.buffer) < size:
            chunk = self.connection.recv(65536)
            if not chunk:
                raise OSError("closed")
            self.buffer += chunk
        taken, self.buffer = self.buffer[:size], self.buffer[size:]
        return taken


def padded(size):
    return (size + 3) // 4 * 4


def copy(source, target):
    with contextlib.suppress(OSError):
        while chunk := source.recv(65536):
            target.sendall(chunk)
    for end in (source, target):
        with contextlib.suppress(OSError):
            end.shutdown(socket.SHUT_RDWR)


def destroyer(display):
    """Destroys a window from a connection of its own, opened beforehand, and returns once the server has done it."""
    xlib = tiny_manager.load_xlib()
    assert xlib, "Xlib cannot be loaded to destroy the window"
    connection = xlib.XOpenDisplay(display.environment["DISPLAY"].encode())
    assert connection, "No connection to the X server"

    def destroy(window):
        xlib.XDestroyWindow(connection, window)
        xlib.XSync(connection, 0)
        xlib.XCloseDisplay(connection)

    return destroy


def destroy_as_drawn(binary, display, relay, data):
    window_test.wait_until(display.server, "the last window to go", lambda: not display.shows_field())
    harvest = window_test.saved_harvest(data)
    command = [binary, "--data-dir", data, "--size", f"{window_test.WIDTH}x{window_test.HEIGHT}"]
    log = data.with_name("log")
    environment = dict(display.environment, DISPLAY=relay.display)
    with log.open("w") as output, window_test.running(command, env=environment, stdout=output,
                                                      stderr=output) as game:
        try:
            window_test.wait_until(game, "the field", display.shows_field)
            window = display.game_window()
            display.xdotool("windowfocus", window)
            for _ in range(HARVESTS):  # the plants ripen meanwhile
                for y in window_test.FIELD_ROWS:
                    display.swipe_across(y)
                time.sleep(1)
            assert window_test.saved_harvest(data) == harvest, "The harvest was saved before the window was destroyed"
            relay.arm(window, destroyer(display))
            window_test.wait_until(game, "the driver to ask for the window's size", relay.held.is_set)
            code = game.wait(window_test.PATIENCE_SECONDS)
        finally:
            print(log.read_text())
    assert code == 0, f"A window destroyed as the driver asked for its size ended the game with {code}"
    assert window_test.saved_harvest(data) > harvest, "The harvest was lost"


def main(binary, drive):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        data = folder / "data"
        data.mkdir()
        (data / "preferences.json").write_text('{"tutorial_disabled": 1}')
        subprocess.run([drive, "--data-dir", data, "-"], input=b"start\n", check=True, stdout=subprocess.DEVNULL,
                       timeout=window_test.PATIENCE_SECONDS)  # the consent taken
        with window_test.x_server(folder) as display:
            relay = Relay(display.environment["DISPLAY"][1:])
            for _ in range(TRIES):
                destroy_as_drawn(binary, display, relay, data)


if __name__ == "__main__":
    main(*sys.argv[1:])
