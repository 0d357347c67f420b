# demo edits a field of the CV editor and saves it, through the
# accessibility interface; the reopened editor reads it back from the server.
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(cv_editor_saves atspi/test_cv_editor.py)
endif()
