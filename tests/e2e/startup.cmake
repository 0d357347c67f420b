# Start-up against a server that accepts and never answers: the window
# still comes at once.
add_executable(zelvaro_e2e_silent_server e2e_silent_server.cpp)
set_target_properties(zelvaro_e2e_silent_server PROPERTIES AUTOMOC ON)
target_link_libraries(zelvaro_e2e_silent_server PRIVATE Qt6::Test Qt6::Gui Qt6::Network
                      zelvaro_warnings)
if(ZELVARO_WITH_DISPLAY)
  add_test(NAME e2e.startup_silent_server
           COMMAND ${ZELVARO_WITH_DISPLAY}
                   ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                   $<TARGET_FILE:zelvaro_e2e_silent_server>)
  set_tests_properties(e2e.startup_silent_server PROPERTIES
    ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;QT_QPA_PLATFORM=xcb"
    TIMEOUT 120
    RUN_SERIAL ON)
  add_dependencies(zelvaro_e2e_silent_server zelvaro zelvaro_app)
endif()

# The configuration arriving late still reaches the login screen.
zelvaro_add_atspi_test(startup_late_config atspi/test_late_config.py)
