#!/usr/bin/env python3
"""A window manager of the least kind, for tests: tiny_manager.py [--frame L,R,T,B] [--answer-after S] [--late S]
[--work-area X,Y,W,H] [--tell L,R,T,B] [--destroy-when-asked].

It frames no window, but acts as a reparenting one would: a window asked to be at x,y shows its inside at x+L,y+T, the
frame's corner being where the window was asked to be. It says on the root window that it can tell a window's frame
before the window is shown, and answers such a question after --answer-after seconds (never without it); besides, it
tells every window's frame --late seconds after showing it, as a manager on a busy machine does. With --work-area it
says that that is the desktop's usable area, whatever the screen. With --tell it tells that frame in place of the one
it acts out, as a broken manager may; with --destroy-when-asked it destroys a window that asks, as another client may.

Each line that it writes is a JSON object: "ready" once it manages the display, then every window shown ("map"), moved
or resized after it was shown ("configure"), and every question about a frame ("asked"), each with the window's inside
and the time in seconds.
"""
import argparse
import ctypes
import ctypes.util
import heapq
import json
import select
import sys
import time

Window = Atom = ctypes.c_ulong

SUBSTRUCTURE_NOTIFY, SUBSTRUCTURE_REDIRECT = 1 << 19, 1 << 20
MAP_REQUEST, CONFIGURE_REQUEST, CLIENT_MESSAGE = 20, 23, 33
CW_X, CW_Y, CW_WIDTH, CW_HEIGHT = 1, 2, 4, 8
XA_ATOM, XA_CARDINAL, XA_WINDOW = 4, 6, 33


class Head(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p)]


class MapRequest(ctypes.Structure):
    _fields_ = [("head", Head), ("parent", Window), ("window", Window)]


class ConfigureRequest(ctypes.Structure):
    _fields_ = [("head", Head), ("parent", Window), ("window", Window), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("above", Window),
                ("detail", ctypes.c_int), ("value_mask", ctypes.c_ulong)]


class ClientMessage(ctypes.Structure):
    _fields_ = [("head", Head), ("window", Window), ("message_type", Atom), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map_request", MapRequest), ("configure_request", ConfigureRequest),
                ("client_message", ClientMessage), ("pad", ctypes.c_long * 24)]


class WindowChanges(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("sibling", Window), ("stack_mode", ctypes.c_int)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def load_xlib():
    """Xlib, or None where it cannot be loaded."""
    try:
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError:
        return None
    signatures = {
        "XOpenDisplay": (ctypes.c_void_p, [ctypes.c_char_p]),
        "XCloseDisplay": (ctypes.c_int, [ctypes.c_void_p]),
        "XDefaultRootWindow": (Window, [ctypes.c_void_p]),
        "XConnectionNumber": (ctypes.c_int, [ctypes.c_void_p]),
        "XSelectInput": (ctypes.c_int, [ctypes.c_void_p, Window, ctypes.c_long]),
        "XSync": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
        "XFlush": (ctypes.c_int, [ctypes.c_void_p]),
        "XSetErrorHandler": (ctypes.c_void_p, [ERROR_HANDLER]),
        "XInternAtom": (Atom, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
        "XChangeProperty": (ctypes.c_int, [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_void_p, ctypes.c_int]),
        "XCreateSimpleWindow": (Window, [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                         ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]),
        "XPending": (ctypes.c_int, [ctypes.c_void_p]),
        "XNextEvent": (ctypes.c_int, [ctypes.c_void_p, ctypes.POINTER(Event)]),
        "XMapWindow": (ctypes.c_int, [ctypes.c_void_p, Window]),
        "XDestroyWindow": (ctypes.c_int, [ctypes.c_void_p, Window]),
        "XMoveWindow": (ctypes.c_int, [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int]),
        "XConfigureWindow": (ctypes.c_int, [ctypes.c_void_p, Window, ctypes.c_uint, ctypes.POINTER(WindowChanges)]),
        "XGetGeometry": (ctypes.c_int, [ctypes.c_void_p, Window] + [ctypes.c_void_p] * 7),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(xlib, name)
        function.restype, function.argtypes = result, arguments
    return xlib


class Manager:
    def __init__(self, xlib, frame, answer_after, late, work_area, told=None, destroy=False):
        self.x, self.frame, self.answer_after, self.late = xlib, frame, answer_after, late
        self.told, self.destroy = told or frame, destroy
        self.display = xlib.XOpenDisplay(None)
        assert self.display, "No display to manage"
        self.root = xlib.XDefaultRootWindow(self.display)
        self.atom = lambda name: xlib.XInternAtom(self.display, name.encode(), 0)
        self.ignore_errors = ERROR_HANDLER(lambda display, error: 0)  # a window may go before it is answered
        xlib.XSetErrorHandler(self.ignore_errors)
        xlib.XSelectInput(self.display, self.root, SUBSTRUCTURE_REDIRECT | SUBSTRUCTURE_NOTIFY)
        check = xlib.XCreateSimpleWindow(self.display, self.root, 0, 0, 1, 1, 0, 0, 0)
        for window in (self.root, check):
            self.set(window, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, [check])
        self.set(self.root, "_NET_SUPPORTED", XA_ATOM,
                 [self.atom(name) for name in ("_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_FRAME_EXTENTS",
                                               "_NET_REQUEST_FRAME_EXTENTS", "_NET_WORKAREA")])
        if work_area:
            self.set(self.root, "_NET_WORKAREA", XA_CARDINAL, work_area)
        xlib.XSync(self.display, 0)
        self.started = time.monotonic()
        self.due = []  # (time, window) whose frame is to be told then
        self.shown = {}  # window: its inside when shown

    def set(self, window, name, kind, values):
        data = (ctypes.c_ulong * len(values))(*values)
        self.x.XChangeProperty(self.display, window, self.atom(name), kind, 32, 0, data, len(values))

    def say(self, what, window, place=None):
        line = {"event": what, "window": window, "time": round(time.monotonic() - self.started, 3)}
        if place:
            line.update(zip(("x", "y", "width", "height"), place))
        print(json.dumps(line), flush=True)

    def place(self, window):
        root = Window()
        x, y, width, height, border, depth = (ctypes.c_int() for _ in range(6))
        self.x.XGetGeometry(self.display, window, *(ctypes.byref(value) for value in
                                                     (root, x, y, width, height, border, depth)))
        return x.value, y.value, width.value, height.value

    def tell_frame_after(self, seconds, window):
        heapq.heappush(self.due, (time.monotonic() + seconds, window))

    def on_map(self, request):
        left, _, top, _ = self.frame
        x, y, width, height = self.place(request.window)
        self.x.XMoveWindow(self.display, request.window, x + left, y + top)
        self.x.XMapWindow(self.display, request.window)
        self.shown[request.window] = (x + left, y + top, width, height)
        self.say("map", request.window, self.shown[request.window])
        if self.late is not None:
            self.tell_frame_after(self.late, request.window)

    def on_configure(self, request):
        # Until it is shown a window has no frame, which then goes where the window is.
        left, _, top, _ = self.frame if request.window in self.shown else (0, 0, 0, 0)
        changes = WindowChanges(x=request.x + left, y=request.y + top, width=request.width, height=request.height)
        mask = request.value_mask & (CW_X | CW_Y | CW_WIDTH | CW_HEIGHT)
        self.x.XConfigureWindow(self.display, request.window, mask, ctypes.byref(changes))
        if request.window in self.shown:
            self.say("configure", request.window, self.place(request.window))

    def on_message(self, message):
        if message.message_type == self.atom("_NET_REQUEST_FRAME_EXTENTS"):
            self.say("asked", message.window)
            if self.destroy:
                self.x.XDestroyWindow(self.display, message.window)
            if self.answer_after is not None:
                self.tell_frame_after(self.answer_after, message.window)

    def run(self):
        handlers = {MAP_REQUEST: lambda event: self.on_map(event.map_request),
                    CONFIGURE_REQUEST: lambda event: self.on_configure(event.configure_request),
                    CLIENT_MESSAGE: lambda event: self.on_message(event.client_message)}
        self.say("ready", self.root)
        event = Event()
        while True:
            while self.due and self.due[0][0] <= time.monotonic():
                self.set(heapq.heappop(self.due)[1], "_NET_FRAME_EXTENTS", XA_CARDINAL, list(self.told))
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                handlers.get(event.type, lambda event: None)(event)
            self.x.XFlush(self.display)
            wait = max(0, self.due[0][0] - time.monotonic()) if self.due else None
            select.select([self.x.XConnectionNumber(self.display)], [], [], wait)


def numbers(text):
    return [int(number) for number in text.split(",")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--frame", type=numbers, default=[1, 1, 24, 3], help="left, right, top, bottom")
    parser.add_argument("--answer-after", type=float)
    parser.add_argument("--late", type=float)
    parser.add_argument("--work-area", type=numbers)
    parser.add_argument("--tell", type=numbers)
    parser.add_argument("--destroy-when-asked", action="store_true")
    options = parser.parse_args()
    xlib = load_xlib()
    assert xlib, "Xlib cannot be loaded"
    Manager(xlib, options.frame, options.answer_after, options.late, options.work_area, options.tell,
            options.destroy_when_asked).run()


if __name__ == "__main__":
    main()
