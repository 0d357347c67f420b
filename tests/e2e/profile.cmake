# The profile, record, settings and reset screens: their screen tests build
# each screen the way the application does (the screenshot tool's host).
foreach(test IN ITEMS tst_profile_profile_page_screens tst_record_screens tst_settings_screens
                      tst_auth_reset_password_screens)
  if(TARGET ${test})
    target_link_libraries(${test} PRIVATE zelvaro_screen_host)
  endif()
endforeach()

# The profile tab, the record, the settings, the devices and the reset
# through the accessibility interface against the demo server (atspi/).
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(profile_atspi_demo atspi/test_profile_demo.py)
  foreach(login IN ITEMS yuz faol)
    zelvaro_add_atspi_test(profile_atspi_states_${login} atspi/test_profile_states.py ARGS ${login})
  endforeach()
  zelvaro_add_atspi_test(profile_atspi_reset atspi/test_profile_reset.py)
endif()
