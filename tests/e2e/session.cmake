# A session the server no longer accepts: the real app leads to the login
# screen once and keeps no token for the next start.
zelvaro_add_atspi_test(session_revoked atspi/test_revoked_session.py)

# What a screen reader is told: checked choices, a named dialog holding the
# focus, a conversation in its order.
zelvaro_add_atspi_test(screen_reader atspi/test_screen_reader.py)
