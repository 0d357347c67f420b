# The dashboard, notifications, support chat and assistant: their screen
# tests build each screen in the screenshot tool's host.
foreach(test IN ITEMS tst_dashboard_screens tst_notifications_screens tst_support_chat_screens
                      tst_ai_screens)
  if(TARGET ${test})
    target_link_libraries(${test} PRIVATE zelvaro_screen_host)
  endif()
endforeach()

# "demo" on the dashboard, the notifications and the assistant, with real
# keys and clicks through the X server's test extension.
if(X11_FOUND)
  add_executable(zelvaro_e2e_dashboard ${CMAKE_CURRENT_LIST_DIR}/e2e_dashboard.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/E2eProcess.h ${CMAKE_CURRENT_LIST_DIR}/e2e_xinput.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/e2e_xinput.h)
  set_target_properties(zelvaro_e2e_dashboard PROPERTIES AUTOMOC ON)
  target_link_libraries(zelvaro_e2e_dashboard PRIVATE Qt6::Test Qt6::Gui X11::X11 ${CMAKE_DL_LIBS}
                        zelvaro_warnings)
endif()
if(X11_FOUND AND TARGET zelvaro-demo-server AND ZELVARO_WITH_DISPLAY)
  add_test(NAME e2e.dashboard
           COMMAND ${ZELVARO_WITH_DISPLAY}
                   ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                   $<TARGET_FILE:zelvaro_e2e_dashboard>)
  set_tests_properties(e2e.dashboard PROPERTIES
    ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;ZELVARO_DEMO_SERVER=$<TARGET_FILE:zelvaro-demo-server>;QT_QPA_PLATFORM=xcb"
    TIMEOUT 300
    RUN_SERIAL ON)
  add_dependencies(zelvaro_e2e_dashboard zelvaro zelvaro_app zelvaro-demo-server)
endif()
