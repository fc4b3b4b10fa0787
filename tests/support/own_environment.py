"""The environment that a test starts a program of the game in: the caller's, less everything that names the person's
own folders or session, with a home of the test's own.

The game keeps its farm under $XDG_DATA_HOME, or under the home where that is unset, and the libraries that it loads
keep their caches and settings under the other XDG folders: a test that passed those on would play on the person's
own farm.
"""
import os

# Besides every XDG_ variable: the places and the session that they name are the person's.
PERSONAL = ("HOME", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS")


def own_environment(home, **variables):
    """The caller's environment without the person's places, its home `home`, and `variables` on top."""
    kept = {key: value for key, value in os.environ.items() if not key.startswith("XDG_") and key not in PERSONAL}
    return dict(kept, HOME=str(home), **{key: str(value) for key, value in variables.items()})
