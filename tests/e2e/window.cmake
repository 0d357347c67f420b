# The desktop window: where it opens, what it keeps and one per user, and
# closing it with and without typed work (as a window manager asks).
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(desktop_window atspi/test_desktop_window.py)
  zelvaro_add_atspi_test(unsaved_work_close atspi/test_unsaved_close.py)
endif()
