"""A configuration that arrives after the splash screen has gone still takes
effect: the demo server answers everything 6 s late; the login screen comes
after the splash's time without the OneID button, which appears when the
configuration arrives."""

from zelvaro_atspi import App, HarnessError, run

ONEID = "OneID orqali kirish"


def test():
    with App(server_args=["--latency", "6000"]) as app:
        app.wait_route("/login", 5)
        app.find("push button", "Kirish", 5)
        if app.find_all("push button", ONEID):
            raise HarnessError("the login screen waited for the configuration")
        app.find("push button", ONEID, 15)


run(test)
