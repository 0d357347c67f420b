"""The host's top-level window as the X server sees it: found by process id
(xdotool), its geometry, its size hints (xprop), and the window manager's
close request (WM_DELETE_WINDOW), which is what a title bar's close button
sends. No window manager runs under Xvfb, so the tests send it themselves."""

import ctypes
import re
import subprocess
import time

from zelvaro_atspi import HarnessError

_CLIENT_MESSAGE = 33


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def window_of(pid, timeout=20):
    """The visible top-level window of the process."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[-1])
        time.sleep(0.2)
    raise HarnessError(f"process {pid} shows no window")


def geometry(window):
    """(x, y, width, height) of the window."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def minimum_size(window):
    """The minimum size the program asks the window manager for, or None."""
    out = subprocess.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"],
                         capture_output=True, text=True).stdout
    match = re.search(r"minimum size: (\d+) by (\d+)", out)
    return (int(match.group(1)), int(match.group(2))) if match else None


def move_and_resize(window, x, y, width, height):
    subprocess.run(["xdotool", "windowmove", str(window), str(x), str(y)], check=True)
    subprocess.run(["xdotool", "windowsize", str(window), str(width), str(height)], check=True)


def request_close(window):
    """Sends the window manager's close request to the window."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise HarnessError("no X display")
    try:
        event = _Event()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


def wait_exit(process, timeout=15):
    """The process's exit code once it ended; fails if it is still running."""
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise HarnessError(f"process {process.pid} still runs after {timeout} s") from None


def still_running(process, seconds=1.5):
    """Fails if the process ends within seconds."""
    try:
        code = process.wait(seconds)
    except subprocess.TimeoutExpired:
        return
    raise HarnessError(f"process {process.pid} ended with {code}")
