# The profile editor: its screen test builds screens as the screenshot tool
# does (the target is defined later; CMake resolves the name at the end).
if(TARGET tst_profile_profile_edit_screens)
  target_link_libraries(tst_profile_profile_edit_screens PRIVATE zelvaro_screen_host)
endif()

# demo edits a field of the CV editor and saves it, through the
# accessibility interface; the reopened editor reads it back from the server.
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(cv_editor_saves atspi/test_cv_editor.py)
endif()
