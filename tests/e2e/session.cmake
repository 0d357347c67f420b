# A session the server no longer accepts: the real app leads to the login
# screen once and keeps no token for the next start.
zelvaro_add_atspi_test(session_revoked atspi/test_revoked_session.py)
