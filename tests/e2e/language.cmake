# The language chosen in Settings through the accessibility interface:
# tabs and dates change at once, the choice survives a restart.
zelvaro_add_atspi_test(language_switch atspi/test_language_switch.py)

# Every screen in Russian and English against the demo server answering in
# that language: no text the Uzbek run shows is left as it was.
zelvaro_add_atspi_test(untranslated_texts atspi/test_untranslated_texts.py TIMEOUT 600)
