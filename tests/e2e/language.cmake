# The language chosen in Settings through the accessibility interface:
# tabs and dates change at once, the choice survives a restart.
zelvaro_add_atspi_test(language_switch atspi/test_language_switch.py)
