"""A loopback HTTP proxy that misbehaves on order, to put between the app and
the demo server: an outage (every connection reset), a reply lost after the
server has acted on the request, a slow server, a 5xx in the server's place.

    with FaultProxy(server.origin) as proxy:      # listens on 127.0.0.1
        app = App(server_origin=proxy.origin)
        proxy.outage(10)                          # resets for 10 s
        proxy.lose_replies(1, r"/answer$")        # the next matching reply
        proxy.fail(2, r"/answer$")                # 503 instead of the next two
        proxy.delay(2.0, r"/answer$")             # every matching request
        proxy.events                              # what happened, in order

Each request goes to the server on a connection of its own and the client's
connection closes after its reply, so a fault never spills over to another
request. Everything is bounded: loopback only (both sides), at most 32
connections at once, 64 KiB of request head, 16 MiB of body or reply, 30 s per
socket operation, outages up to 60 s and delays up to 10 s.
"""

import ipaddress
import re
import socket
import struct
import threading
import time
import urllib.parse

MAX_CONNECTIONS = 32
MAX_HEAD = 64 * 1024
MAX_BODY = 16 * 1024 * 1024
SOCKET_TIMEOUT = 30.0
MAX_OUTAGE = 60.0
MAX_DELAY = 10.0

_UNAVAILABLE = (b"HTTP/1.1 503 Service Unavailable\r\n"
                b"Content-Type: application/json\r\n"
                b"Content-Length: 44\r\n"
                b"Connection: close\r\n\r\n"
                b'{"message":"Xizmat vaqtincha ishlamayapti."}')


def _loopback(host):
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def _reset(sock):
    """Closes with a TCP reset, as a crashed or cut-off server does."""
    try:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    except OSError:
        pass
    sock.close()


def _read_head(sock, buffer):
    """The request head (up to the blank line) and what followed it."""
    while b"\r\n\r\n" not in buffer:
        if len(buffer) > MAX_HEAD:
            raise ValueError("request head too large")
        chunk = sock.recv(65536)
        if not chunk:
            return None, b""
        buffer += chunk
    head, rest = buffer.split(b"\r\n\r\n", 1)
    return head, rest


def _content_length(head):
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
            if length < 0 or length > MAX_BODY:
                raise ValueError("request body too large")
            return length
        if name.strip().lower() == b"transfer-encoding":
            raise ValueError("chunked request bodies are not proxied")
    return 0


class _Rule:
    def __init__(self, kind, pattern, count=None, seconds=0.0):
        self.kind = kind
        self.pattern = re.compile(pattern)
        self.count = count  # None: until cleared
        self.seconds = seconds


class FaultProxy:
    def __init__(self, upstream_origin):
        parts = urllib.parse.urlsplit(upstream_origin)
        if parts.scheme != "http" or not _loopback(parts.hostname or ""):
            raise ValueError(f"only a loopback http origin is proxied, not {upstream_origin}")
        self._upstream = (parts.hostname, parts.port or 80)
        self._lock = threading.Lock()
        self._rules = []
        self._outage_until = 0.0
        self._slots = threading.BoundedSemaphore(MAX_CONNECTIONS)
        self._listener = None
        self._running = False
        self.events = []  # (seconds since start, what, method, path)
        self._started = time.monotonic()
        self.origin = None

    # ---- life ---------------------------------------------------------------
    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        self._listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self._listener.bind(("127.0.0.1", 0))
        self._listener.listen(64)
        self._listener.settimeout(0.2)
        self.origin = "http://127.0.0.1:%d" % self._listener.getsockname()[1]
        self._running = True
        threading.Thread(target=self._accept_loop, daemon=True).start()

    def stop(self):
        self._running = False
        if self._listener:
            self._listener.close()

    # ---- faults -------------------------------------------------------------
    def outage(self, seconds):
        """Resets every connection and every request for the next seconds."""
        with self._lock:
            self._outage_until = time.monotonic() + min(seconds, MAX_OUTAGE)
        self._note("outage %.1f s" % seconds, "", "")

    def in_outage(self):
        with self._lock:
            return time.monotonic() < self._outage_until

    def lose_replies(self, count, pattern=""):
        """The next count matching requests reach the server; their replies are
        dropped and the client's connection reset."""
        self._add(_Rule("lose", pattern, count))

    def fail(self, count, pattern=""):
        """The next count matching requests get 503 without reaching the server."""
        self._add(_Rule("fail", pattern, count))

    def delay(self, seconds, pattern="", count=None):
        """Matching requests reach the server seconds late (all of them, or the
        next count)."""
        self._add(_Rule("delay", pattern, count, min(seconds, MAX_DELAY)))

    def clear(self):
        with self._lock:
            self._rules.clear()
            self._outage_until = 0.0

    def count(self, what, path_pattern=""):
        """How many events of that kind ("forwarded", "lost", "failed", "reset",
        "delayed") had a path matching the pattern."""
        regex = re.compile(path_pattern)
        with self._lock:
            return sum(1 for _, w, _, p in self.events if w == what and regex.search(p))

    # ---- inside -------------------------------------------------------------
    def _add(self, rule):
        with self._lock:
            self._rules.append(rule)

    def _note(self, what, method, path):
        with self._lock:
            self.events.append((round(time.monotonic() - self._started, 3), what, method, path))

    def _take(self, kind, path):
        """The first live rule of that kind for the path, used up once."""
        with self._lock:
            for rule in self._rules:
                if rule.kind == kind and rule.pattern.search(path):
                    if rule.count is not None:
                        rule.count -= 1
                        if rule.count <= 0:
                            self._rules.remove(rule)
                    return rule
        return None

    def _accept_loop(self):
        while self._running:
            try:
                client, peer = self._listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            if not _loopback(peer[0]) or not self._slots.acquire(blocking=False):
                _reset(client)
                continue
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _serve(self, client):
        try:
            client.settimeout(SOCKET_TIMEOUT)
            self._serve_one(client)
        except (OSError, ValueError):
            _reset(client)
        finally:
            self._slots.release()

    def _serve_one(self, client):
        if self.in_outage():
            self._note("reset", "", "")
            _reset(client)
            return
        head, rest = _read_head(client, b"")
        if head is None:
            client.close()
            return
        request_line = head.split(b"\r\n", 1)[0].decode("latin-1")
        method, _, target = request_line.partition(" ")
        path = target.split(" ", 1)[0]
        length = _content_length(head)
        while len(rest) < length:
            chunk = client.recv(min(65536, length - len(rest)))
            if not chunk:
                client.close()
                return
            rest += chunk
        if self.in_outage():
            self._note("reset", method, path)
            _reset(client)
            return
        if self._take("fail", path):
            self._note("failed", method, path)
            client.sendall(_UNAVAILABLE)
            client.close()
            return
        delay = self._take("delay", path)
        if delay:
            self._note("delayed", method, path)
            time.sleep(delay.seconds)
        reply = self._forward(self._close_after(head), rest[:length])
        if self._take("lose", path):
            self._note("lost", method, path)
            _reset(client)
            return
        self._note("forwarded", method, path)
        client.sendall(reply)
        client.close()

    @staticmethod
    def _close_after(head):
        """The head with "Connection: close", so the server ends its reply by
        closing."""
        lines = [l for l in head.split(b"\r\n")
                 if not l.lower().startswith((b"connection:", b"keep-alive:"))]
        return b"\r\n".join(lines + [b"Connection: close"]) + b"\r\n\r\n"

    def _forward(self, head, body):
        with socket.create_connection(self._upstream, timeout=SOCKET_TIMEOUT) as upstream:
            upstream.sendall(head + body)
            reply = b""
            while True:
                chunk = upstream.recv(65536)
                if not chunk:
                    return reply
                reply += chunk
                if len(reply) > MAX_BODY:
                    raise ValueError("reply too large")
