# Attendance. The screen test builds its screens the way the screenshot tool
# does (linked here so that no shared list needs an entry).
if(TARGET tst_attendance_screens AND TARGET zelvaro_fake_repository)
  target_link_libraries(tst_attendance_screens PRIVATE zelvaro_screen_host)
endif()
# Through the accessibility interface: demo starts and ends the day; yuz is
# led to the Face ID setup.
zelvaro_add_atspi_test(attendance_demoChecksInAndOut atspi/test_attendance.py ARGS demo)
zelvaro_add_atspi_test(attendance_yuzIsLedToFaceSetup atspi/test_attendance.py ARGS yuz)
