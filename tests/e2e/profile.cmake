# The profile, record, settings and reset screens: their screen tests build
# each screen the way the application does (the screenshot tool's host).
foreach(test IN ITEMS tst_profile_profile_page_screens tst_record_screens tst_settings_screens
                      tst_auth_reset_password_screens)
  if(TARGET ${test})
    target_link_libraries(${test} PRIVATE zelvaro_screen_host)
  endif()
endforeach()

# The profile tab, the record, the settings, the devices and the reset with
# real keys and clicks; each case in its own keyring.
if(X11_FOUND)
  add_executable(zelvaro_e2e_profile e2e_profile.cpp E2eProcess.h e2e_xinput.cpp e2e_xinput.h)
  set_target_properties(zelvaro_e2e_profile PROPERTIES AUTOMOC ON)
  target_link_libraries(zelvaro_e2e_profile PRIVATE Qt6::Test Qt6::Gui Qt6::Network X11::X11
                        ${CMAKE_DL_LIBS} zelvaro_warnings)
endif()
if(X11_FOUND AND TARGET zelvaro-demo-server AND ZELVARO_WITH_DISPLAY)
  foreach(case IN ITEMS demoProposesWithdrawsSignsADeviceOutAndLeaves profileStatesOfYuzAndFaol
                        resetWithTheMailedCodeSignsIn)
    add_test(NAME e2e.profile_${case}
             COMMAND ${ZELVARO_WITH_DISPLAY}
                     ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                     $<TARGET_FILE:zelvaro_e2e_profile> ${case})
    set_tests_properties(e2e.profile_${case} PROPERTIES
      ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;ZELVARO_DEMO_SERVER=$<TARGET_FILE:zelvaro-demo-server>;QT_QPA_PLATFORM=xcb"
      TIMEOUT 300
      RUN_SERIAL ON)
  endforeach()
  add_dependencies(zelvaro_e2e_profile zelvaro zelvaro_app zelvaro-demo-server)
endif()
