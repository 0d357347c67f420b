# The contests tab and a whole test against the demo server, with real keys
# and clicks (Xlib's test extension, as the sign-in test).
if(X11_FOUND)
  add_executable(zelvaro_e2e_contests e2e_contests.cpp E2eProcess.h e2e_xinput.cpp e2e_xinput.h)
  set_target_properties(zelvaro_e2e_contests PROPERTIES AUTOMOC ON)
  target_link_libraries(zelvaro_e2e_contests PRIVATE Qt6::Test Qt6::Gui X11::X11 ${CMAKE_DL_LIBS}
                        zelvaro_warnings)
  # The last step waits for the result screen once it is part of the app.
  if(EXISTS ${PROJECT_SOURCE_DIR}/src/features/results/ResultDetailPage.qml)
    target_compile_definitions(zelvaro_e2e_contests PRIVATE ZELVARO_HAS_RESULT_PAGE)
  endif()
endif()
if(X11_FOUND AND TARGET zelvaro-demo-server AND ZELVARO_WITH_DISPLAY)
  add_test(NAME e2e.contests
           COMMAND ${ZELVARO_WITH_DISPLAY}
                   ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                   $<TARGET_FILE:zelvaro_e2e_contests>)
  set_tests_properties(e2e.contests PROPERTIES
    ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;ZELVARO_DEMO_SERVER=$<TARGET_FILE:zelvaro-demo-server>;QT_QPA_PLATFORM=xcb"
    TIMEOUT 300
    RUN_SERIAL ON)
  add_dependencies(zelvaro_e2e_contests zelvaro zelvaro_app zelvaro-demo-server)
else()
  message(STATUS "e2e.contests left out: it needs Xlib, the demo server and Xvfb")
endif()

# A whole test through the fault proxy (tests/support/fault_proxy.py): an
# outage, a lost reply, a 503 and a slow server; the demo server's record of
# the session shows every answer arrived before the finish.
zelvaro_add_atspi_test(contests_chaos atspi/test_contests_chaos.py TIMEOUT 180)
