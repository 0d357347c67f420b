# The profile editor: its screen test builds screens as the screenshot tool
# does (the target is defined later; CMake resolves the name at the end).
if(TARGET tst_profile_profile_edit_screens)
  target_link_libraries(tst_profile_profile_edit_screens PRIVATE zelvaro_screen_host)
endif()
