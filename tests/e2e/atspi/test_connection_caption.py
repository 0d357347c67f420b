"""The login screen's connection caption claims a connection only once the
server has answered: with nothing listening it says that it is not
connected, against the demo server that it is."""

import socket

from zelvaro_atspi import App, run


def closed_origin():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return f"http://127.0.0.1:{port}"


def test():
    with App(server_origin=closed_origin()) as app:
        app.wait_route("/login", 30)
        app.find("label", "127.0.0.1 serveriga ulanmagan", 20)
        if app.find_all("label", "127.0.0.1 serveriga ulangan"):
            raise AssertionError("the caption claims a connection to a closed port")

    with App() as app:
        app.wait_route("/login", 30)
        app.find("label", "127.0.0.1 serveriga ulangan", 20)


run(test)
