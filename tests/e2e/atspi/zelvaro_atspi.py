"""Drives the real Zelvaro host through the accessibility interface (AT-SPI),
as a screen reader would: controls are found by role and accessible name,
pressed with their press action, toggled with their toggle action, and text
is typed as real keys into the focused field.

Run inside a virtual display and a private D-Bus session (the CMake function
zelvaro_add_atspi_test does both); the host, its app.so and the demo server
come from ZELVARO_HOST and ZELVARO_DEMO_SERVER.
"""

import os
import re
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

DEFAULT_TIMEOUT = 15.0


class HarnessError(AssertionError):
    pass


def log(*parts):
    print("[atspi]", *parts, file=sys.stderr, flush=True)


def ensure_accessibility_bus():
    """Starts the accessibility bus of this D-Bus session. Qt only joins a bus
    that exists when the application starts, so this comes first."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                          None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE,
                          10000, None)
    return reply.unpack()[0]


class _LineReader(threading.Thread):
    """Collects a child's output lines; waits for one that matches."""

    def __init__(self, stream, echo_prefix=None):
        super().__init__(daemon=True)
        self._stream = stream
        self._lines = []
        self._cond = threading.Condition()
        self._echo = echo_prefix
        self.start()

    def run(self):
        for raw in iter(self._stream.readline, b""):
            line = raw.decode("utf-8", "replace").rstrip("\n")
            if self._echo is not None:
                print(self._echo + line, file=sys.stderr, flush=True)
            with self._cond:
                self._lines.append(line)
                self._cond.notify_all()

    def lines(self):
        with self._cond:
            return list(self._lines)

    def wait_for(self, pattern, timeout, start=0):
        """The first match of pattern among the lines from index start on,
        and the index after it; (None, start) on timeout."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self._cond:
            index = start
            while True:
                while index < len(self._lines):
                    match = regex.search(self._lines[index])
                    index += 1
                    if match:
                        return match, index
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    return None, index
                self._cond.wait(remaining)


class Node:
    """One accessible object of the application."""

    def __init__(self, acc):
        self.acc = acc

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def name(self):
        return self.acc.name or ""

    def states(self):
        return self.acc.getState()

    def showing(self):
        return self.states().contains(pyatspi.STATE_SHOWING)

    def checked(self):
        return self.states().contains(pyatspi.STATE_CHECKED)

    def selected(self):
        return self.states().contains(pyatspi.STATE_SELECTED)

    def focused(self):
        return self.states().contains(pyatspi.STATE_FOCUSED)

    def actions(self):
        try:
            action = self.acc.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def do(self, action_name):
        """Runs the named action (Press, Toggle, SetFocus, ...)."""
        action = self.acc.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == action_name:
                if not action.doAction(i):
                    raise HarnessError(f"{self}: {action_name} refused")
                return
        raise HarnessError(f"{self} has no {action_name} action (it has {self.actions()})")

    def press(self):
        self.do("Press")

    def toggle(self):
        self.do("Toggle")

    def text(self):
        """The text interface's content (a field's value), else the name."""
        try:
            return self.acc.queryText().getText(0, -1)
        except NotImplementedError:
            return self.name

    def extents(self):
        return self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def children(self):
        try:
            return [Node(c) for c in self.acc if c is not None]
        except GLib.Error:
            # Gone while being read (a screen closing): no children.
            return []

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"

    def description(self):
        """The accessible description (a button's badge, a field's hint)."""
        return self.acc.description or ""


# A QML warning of the app's own names one of its files, or is a script
# error or a binding loop. The toolkit's known noise is listed, by exact text
# and with its reason, in tests/e2e/known-qml-noise.txt.
_QML_WARNING = re.compile(r"qrc:/qt/qml/Zelvaro/|TypeError|ReferenceError|Binding loop detected")
_NOISE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "known-qml-noise.txt")


def _known_noise():
    with open(_NOISE_FILE, encoding="utf-8") as listed:
        return {line.rstrip("\n") for line in listed if line.strip() and not line.startswith("#")}


def own_qml_warnings(lines):
    noise = _known_noise()
    return [line for line in lines if _QML_WARNING.search(line) and line not in noise]


class App:
    """The host process, its demo server and its accessible tree."""

    def __init__(self, server_args=(), host_args=(), env=None, server_origin=None,
                 start_server=True, host_stdout=False):
        self.host_program = os.environ["ZELVARO_HOST"]
        self.server_program = os.environ.get("ZELVARO_DEMO_SERVER")
        self.server_args = list(server_args)
        self.host_args = list(host_args)
        self.extra_env = dict(env or {})
        self.origin = server_origin
        self.start_server = start_server and server_origin is None
        self.server = None
        self.host = None
        # With host_stdout the host's standard output is a pipe, self.host.stdout.
        self.host_stdout = host_stdout
        self._host_err = None
        self._route_index = 0
        self.root = None

    # ---- processes -------------------------------------------------------
    def __enter__(self):
        self.start()
        return self

    def __exit__(self, exc_type, *exc):
        self.stop()
        if exc_type is None:
            warnings = self.qml_warnings()
            if warnings:
                raise HarnessError("the app printed QML warnings of its own:\n" + "\n".join(warnings))
        return False

    def qml_warnings(self):
        """The host's QML warnings, script errors and binding loops, less the
        toolkit's known noise."""
        return own_qml_warnings(self._host_err.lines() if self._host_err else [])

    def start(self):
        ensure_accessibility_bus()
        if self.start_server:
            self.server = subprocess.Popen(
                [self.server_program, "--port", "0", *self.server_args],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            out = _LineReader(self.server.stdout)
            match, _ = out.wait_for(r"listening on (http://127\.0\.0\.1:\d+)", 30)
            if not match:
                raise HarnessError("the demo server did not start")
            self.origin = match.group(1)
        env = dict(os.environ)
        env.update({
            "ZELVARO_SERVER_ORIGIN": self.origin,
            "ZELVARO_TRACE_ROUTES": "1",
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        env.update(self.extra_env)
        self.host = subprocess.Popen([self.host_program, *self.host_args], env=env,
                                     stdout=subprocess.PIPE if self.host_stdout else subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)
        self._host_err = _LineReader(self.host.stderr, echo_prefix="[host] ")
        self.root = self._find_application(30)
        log("application found:", self.root)

    def stop(self):
        if self.host and self.host.poll() is None:
            self.host.terminate()
            try:
                self.host.wait(10)
            except subprocess.TimeoutExpired:
                self.host.kill()
                self.host.wait()
        if self.server and self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    def exit_code(self):
        return self.host.poll()

    def _find_application(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.host.poll() is not None:
                raise HarnessError(f"the host ended with {self.host.returncode}")
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == self.host.pid:
                        return Node(app)
                except GLib.Error:
                    continue
            time.sleep(0.2)
        raise HarnessError("the host never appeared on the accessibility bus")

    # ---- routes (the host's development trace) -------------------------
    def wait_route(self, route, timeout=DEFAULT_TIMEOUT):
        """Waits for the host to trace the given route opening next."""
        match, self._route_index = self._host_err.wait_for(
            r"^zelvaro route: " + re.escape(route) + r"(\s|$)", timeout, self._route_index)
        if not match:
            raise HarnessError(f"route {route} did not open; host said:\n" +
                               "\n".join(self._host_err.lines()[-20:]))

    def sign_in(self, login="demo"):
        """From the login screen to home, by real keys, as one of the demo
        server's users (all share its password)."""
        self.wait_route("/login", 30)
        self.type_into("text", "Login yoki email", login)
        self.type_into("password text", "Parol", "demo-2026")
        self.press("push button", "Kirish")
        self.wait_route("/home", 20)

    # ---- the tree ----------------------------------------------------------
    def nodes(self, showing_only=True):
        """Every accessible object under the application, depth first; with
        showing_only, only what is on screen (and its hidden parents' children
        are skipped)."""
        if self.host.poll() is not None:
            raise HarnessError(f"the host ended with {self.host.returncode}")
        try:
            self.root.acc.clearCache()
        except Exception:
            pass
        result = []

        def walk(node):
            for child in node.children():
                try:
                    if showing_only and not child.showing():
                        continue
                except GLib.Error:
                    continue
                result.append(child)
                walk(child)

        walk(self.root)
        return result

    def find_all(self, role=None, name=None):
        """Showing objects with the role name ("push button", "page tab",
        "text", "password text", "heading", "label", "check box", ...) and the
        accessible name (a string is matched whole, a compiled pattern
        searched)."""
        found = []
        for node in self.nodes():
            try:
                if role is not None and node.role != role:
                    continue
                if name is not None:
                    if isinstance(name, re.Pattern):
                        if not name.search(node.name):
                            continue
                    elif node.name != name:
                        continue
            except GLib.Error:
                continue
            found.append(node)
        return found

    def find(self, role=None, name=None, timeout=DEFAULT_TIMEOUT):
        """The one showing object with the role and name, waited for."""
        deadline = time.monotonic() + timeout
        while True:
            found = self.find_all(role, name)
            if len(found) == 1:
                return found[0]
            if len(found) > 1:
                raise HarnessError(f"{len(found)} objects are {role} {name!r}: {found}")
            if time.monotonic() > deadline:
                raise HarnessError(f"no {role} {name!r} appeared; showing:\n" + self.describe())
            time.sleep(0.2)

    def texts(self):
        """Every name and text content on screen."""
        seen = []
        for node in self.nodes():
            try:
                if node.name:
                    seen.append(node.name)
                content = node.text()
                if content and content != node.name:
                    seen.append(content)
            except GLib.Error:
                continue
        return seen

    def wait_text(self, text, timeout=DEFAULT_TIMEOUT):
        """Waits until some showing object's name or text contains text."""
        deadline = time.monotonic() + timeout
        while True:
            if any(text in t for t in self.texts()):
                return
            if time.monotonic() > deadline:
                raise HarnessError(f"{text!r} never appeared; showing:\n" + self.describe())
            time.sleep(0.2)

    def wait_gone(self, role=None, name=None, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while self.find_all(role, name):
            if time.monotonic() > deadline:
                raise HarnessError(f"{role} {name!r} is still showing")
            time.sleep(0.2)

    def wait_until(self, check, what, timeout=DEFAULT_TIMEOUT):
        """Waits for check() to be true and returns what it gave; what names
        it in the failure."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                result = check()
                if result:
                    return result
            except (GLib.Error, HarnessError):
                pass
            if time.monotonic() > deadline:
                raise HarnessError(f"{what} did not happen; showing:\n" + self.describe())
            time.sleep(0.2)

    def describe(self):
        lines = []

        def walk(node, depth):
            for child in node.children():
                try:
                    if not child.showing():
                        continue
                    lines.append("  " * depth + repr(child))
                except GLib.Error:
                    continue
                walk(child, depth + 1)

        walk(self.root, 0)
        return "\n".join(lines)

    # ---- acting ------------------------------------------------------------
    def press(self, role, name, timeout=DEFAULT_TIMEOUT):
        node = self.find(role, name, timeout)
        node.press()
        return node

    def toggle(self, role, name, timeout=DEFAULT_TIMEOUT):
        node = self.find(role, name, timeout)
        node.toggle()
        return node

    def focus_window(self):
        """Puts the pointer over the window: without a window manager the X
        keyboard focus follows the pointer."""
        frame = next((n for n in self.root.children() if n.role in ("frame", "window")), None)
        if frame is None:
            raise HarnessError("the application has no window")
        x, y, w, h = frame.extents()
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "abs")
        time.sleep(0.1)

    def type_into(self, role, name, text, replace=True, timeout=DEFAULT_TIMEOUT):
        """Focuses the field (its SetFocus action) and types text as real
        keys; replace first selects what is there (Ctrl+A)."""
        field = self.find(role, name, timeout)
        self.focus_window()
        field.do("SetFocus")
        deadline = time.monotonic() + 5
        while not field.focused():
            if time.monotonic() > deadline:
                raise HarnessError(f"{field} did not take the focus")
            time.sleep(0.05)
        if replace and field.text():
            self.key_combo("Control", "a")
        self.type_keys(text)
        return field

    @staticmethod
    def type_keys(text):
        for ch in text:
            code = ord(ch)
            keysym = code if code < 0x100 else 0x01000000 | code
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        time.sleep(0.1)

    @staticmethod
    def key(name):
        """A named key: "Return", "Tab", "Escape", "F5", ..."""
        keysym = keysym_of(name)
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        time.sleep(0.05)

    @staticmethod
    def key_combo(modifier, key):
        """A key with a modifier held: "Control", "Alt" or "Shift"."""
        mask = _MODIFIER_MASKS[modifier]
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
        try:
            pyatspi.Registry.generateKeyboardEvent(keysym_of(key), None, pyatspi.KEY_SYM)
        finally:
            pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)
        time.sleep(0.05)

    def wheel(self, clicks):
        """Turns the mouse wheel over the middle of the window: clicks > 0
        scrolls down, < 0 up (what lies below a list's fold is not showing)."""
        self.focus_window()
        button = "b5c" if clicks > 0 else "b4c"
        frame = next(n for n in self.root.children() if n.role in ("frame", "window"))
        x, y, w, h = frame.extents()
        for _ in range(abs(clicks)):
            pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, button)
            time.sleep(0.05)
        time.sleep(0.3)


_MODIFIER_MASKS = {"Shift": 1 << 0, "Control": 1 << 2, "Alt": 1 << 3}

_KEYSYMS = {
    "Return": 0xFF0D, "Tab": 0xFF09, "Escape": 0xFF1B, "BackSpace": 0xFF08,
    "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
    "F5": 0xFFC2,
}


def keysym_of(name):
    if name in _KEYSYMS:
        return _KEYSYMS[name]
    if len(name) == 1:
        return ord(name)
    raise HarnessError(f"unknown key {name}")


def run(test):
    """Runs a test function that takes nothing; prints PASS or the failure and
    sets the exit code, for CTest."""
    try:
        test()
    except Exception as error:  # noqa: BLE001 - any failure fails the test
        import traceback
        traceback.print_exc()
        log("FAIL:", error)
        sys.exit(1)
    log("PASS")
    sys.exit(0)


class DemoServer:
    """A demo server the test starts itself, to read its request log (one
    line per request on stderr: method, path, status). Hand its origin to
    App(server_origin=...); a context manager that stops it."""

    def __init__(self, args=()):
        self.args = list(args)
        self.process = None
        self.origin = None
        self._log = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [os.environ["ZELVARO_DEMO_SERVER"], "--port", "0", *self.args],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        match, _ = _LineReader(self.process.stdout).wait_for(
            r"listening on (http://127\.0\.0\.1:\d+)", 30)
        if not match:
            raise HarnessError("the demo server did not start")
        self.origin = match.group(1)
        self._log = _LineReader(self.process.stderr)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False

    def requests(self, pattern):
        """The logged requests that match pattern (searched), e.g.
        r"^POST /api/v1/attendance/check-in 200$"."""
        regex = re.compile(pattern)
        return [line for line in self._log.lines() if regex.search(line)]

    def wait_request(self, pattern, timeout=DEFAULT_TIMEOUT, count=1):
        """Waits until at least count logged requests match pattern."""
        deadline = time.monotonic() + timeout
        while len(self.requests(pattern)) < count:
            if time.monotonic() > deadline:
                raise HarnessError(f"the server logged {len(self.requests(pattern))} of {count} "
                                   f"{pattern!r}; its log ends:\n" + "\n".join(self._log.lines()[-20:]))
            time.sleep(0.1)


# ---- small additions -------------------------------------------------------

def server_call(app, method, path, token=None, body=None):
    """A request of the test's own to the demo server beside the app's: the
    answer's JSON (an object; empty when the body is not JSON)."""
    import json
    import urllib.error
    import urllib.request

    data = json.dumps(body).encode() if body is not None else None
    request = urllib.request.Request(app.origin + path, data=data, method=method)
    request.add_header("Accept", "application/json")
    if data is not None:
        request.add_header("Content-Type", "application/json")
    if token:
        request.add_header("Authorization", "Bearer " + token)
    try:
        with urllib.request.urlopen(request, timeout=10) as reply:
            raw = reply.read()
    except urllib.error.HTTPError as error:
        raw = error.read()
    try:
        answer = json.loads(raw or b"{}")
    except ValueError:
        return {}
    return answer if isinstance(answer, dict) else {}


def expect_no_route(app, timeout=1.5):
    """Fails when the host traces any route within timeout seconds."""
    match, app._route_index = app._host_err.wait_for(r"^zelvaro route: ", timeout,
                                                     app._route_index)
    if match:
        raise HarnessError(f"a route opened: {match.string}")


def reveal(app, role, name, timeout=DEFAULT_TIMEOUT, most_tabs=80):
    """A control scrolled out of sight: moves the focus with Tab, as a
    keyboard user does, until that control has it (the screen then scrolls
    it into view); the control, checked against the running app."""
    deadline = time.monotonic() + timeout
    app.focus_window()
    for _ in range(most_tabs):
        found = [n for n in app.find_all(role, name)]
        if len(found) > 1:
            raise HarnessError(f"{len(found)} objects are {role} {name!r}: {found}")
        if found and found[0].focused():
            return found[0]
        if time.monotonic() > deadline:
            break
        app.key("Tab")
        time.sleep(0.1)
    raise HarnessError(f"Tab never reached {role} {name!r}; showing:\n" + app.describe())
