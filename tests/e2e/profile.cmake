# The profile tab, the record, the settings, the devices and the reset
# through the accessibility interface against the demo server (atspi/).
if(COMMAND zelvaro_add_atspi_test)
  zelvaro_add_atspi_test(profile_atspi_demo atspi/test_profile_demo.py)
  foreach(login IN ITEMS yuz faol)
    zelvaro_add_atspi_test(profile_atspi_states_${login} atspi/test_profile_states.py ARGS ${login})
  endforeach()
  zelvaro_add_atspi_test(profile_atspi_reset atspi/test_profile_reset.py)
  # Tabs, gender options and list rows tell which is chosen and where they stand.
  zelvaro_add_atspi_test(atspi_choice_states atspi/test_choice_states.py)
endif()
