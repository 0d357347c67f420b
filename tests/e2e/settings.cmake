# The unread count in the window's title and the About dialog, through the
# accessibility interface against the demo server.
zelvaro_add_atspi_test(about atspi/test_about.py)
