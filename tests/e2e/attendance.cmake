# Attendance through the accessibility interface: demo starts and ends the
# day; yuz is led to the Face ID setup.
zelvaro_add_atspi_test(attendance_demoChecksInAndOut atspi/test_attendance.py ARGS demo)
zelvaro_add_atspi_test(attendance_yuzIsLedToFaceSetup atspi/test_attendance.py ARGS yuz)
