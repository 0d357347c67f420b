# Results and certificates end to end: demo saves a certificate's PDF.
if(X11_FOUND)
  add_executable(zelvaro_e2e_results e2e_results.cpp E2eProcess.h e2e_xinput.cpp e2e_xinput.h
                 e2e_results_pointer.cpp e2e_results_pointer.h)
  set_target_properties(zelvaro_e2e_results PROPERTIES AUTOMOC ON)
  target_link_libraries(zelvaro_e2e_results PRIVATE Qt6::Test Qt6::Gui Qt6::Network X11::X11
                        ${CMAKE_DL_LIBS} zelvaro_warnings)
endif()
if(X11_FOUND AND TARGET zelvaro-demo-server AND ZELVARO_WITH_DISPLAY)
  add_test(NAME e2e.results_certificatePdfIsSavedByteForByte
           COMMAND ${ZELVARO_WITH_DISPLAY}
                   ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                   $<TARGET_FILE:zelvaro_e2e_results> certificatePdfIsSavedByteForByte)
  set_tests_properties(e2e.results_certificatePdfIsSavedByteForByte PROPERTIES
    ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;ZELVARO_DEMO_SERVER=$<TARGET_FILE:zelvaro-demo-server>;QT_QPA_PLATFORM=xcb"
    TIMEOUT 300
    RUN_SERIAL ON)
  add_dependencies(zelvaro_e2e_results zelvaro zelvaro_app zelvaro-demo-server)
endif()
# Through the accessibility interface: a result with and one without a
# comparison, and an objection the server then holds.
zelvaro_add_atspi_test(results_detailsAndObjection atspi/test_results.py)
