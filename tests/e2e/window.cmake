# The desktop window: where it opens, what it keeps and one per user.
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(desktop_window atspi/test_desktop_window.py)
endif()
