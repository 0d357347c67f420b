# End-to-end tests written in Python that drive the real host through the
# accessibility interface (AT-SPI), as a screen reader does. The harness
# lives in atspi/ (see atspi/README.md); a test is one script:
#
#   zelvaro_add_atspi_test(<name> <script> [ARGS ...])
#
# adds CTest test e2e.<name>, run in a virtual display with its own D-Bus
# session (and so its own accessibility bus) and throw-away keyring. Build
# the target zelvaro_e2e_atspi first: it brings the host, app.so and the
# demo server up to date.

# Debian's pyatspi lives beside the system interpreter, which a PATH
# interpreter (a virtual environment, a version manager) may not see.
if(NOT DEFINED ZELVARO_ATSPI_PYTHON)
  set(_zv_atspi_python "")
  find_program(_zv_path_python NAMES python3 NO_CACHE)
  foreach(candidate IN ITEMS /usr/bin/python3 ${_zv_path_python})
    if(EXISTS "${candidate}")
      execute_process(COMMAND ${candidate} -c "import pyatspi"
                      RESULT_VARIABLE _zv_import OUTPUT_QUIET ERROR_QUIET)
      if(_zv_import EQUAL 0)
        set(_zv_atspi_python ${candidate})
        break()
      endif()
    endif()
  endforeach()
  set(ZELVARO_ATSPI_PYTHON "${_zv_atspi_python}" CACHE FILEPATH
      "Python 3 interpreter with pyatspi, for the accessibility end-to-end tests")
endif()

set(ZELVARO_ATSPI_DIR ${CMAKE_CURRENT_LIST_DIR}/atspi)

if(TARGET zelvaro-demo-server AND NOT TARGET zelvaro_e2e_atspi)
  add_custom_target(zelvaro_e2e_atspi)
  add_dependencies(zelvaro_e2e_atspi zelvaro zelvaro_app zelvaro-demo-server)
endif()

function(zelvaro_add_atspi_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ARGS")
  if(NOT ZELVARO_ATSPI_PYTHON OR NOT ZELVARO_WITH_DISPLAY OR NOT TARGET zelvaro-demo-server)
    message(STATUS "e2e.${name} left out: it needs pyatspi, Xvfb and the demo server")
    return()
  endif()
  if(NOT IS_ABSOLUTE "${script}")
    set(script ${CMAKE_CURRENT_LIST_DIR}/${script})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  add_test(NAME e2e.${name}
           COMMAND ${ZELVARO_WITH_DISPLAY}
                   ${PROJECT_SOURCE_DIR}/tests/support/with-keyring.sh
                   ${ZELVARO_ATSPI_PYTHON} ${script} ${arg_ARGS})
  set_tests_properties(e2e.${name} PROPERTIES
    ENVIRONMENT "ZELVARO_HOST=$<TARGET_FILE:zelvaro>;ZELVARO_DEMO_SERVER=$<TARGET_FILE:zelvaro-demo-server>;PYTHONPATH=${ZELVARO_ATSPI_DIR};PYTHONDONTWRITEBYTECODE=1;QT_QPA_PLATFORM=xcb"
    TIMEOUT ${arg_TIMEOUT}
    RUN_SERIAL ON)
endfunction()

zelvaro_add_atspi_test(atspi_signin_tabs atspi/test_signin_tabs.py)

# The Debian packages made from this tree install into a root of their own,
# start to the login screen and uninstall without a trace.
zelvaro_add_atspi_test(package_install_start_remove atspi/test_package.py TIMEOUT 300)
if(TEST e2e.package_install_start_remove)
  set_property(TEST e2e.package_install_start_remove APPEND PROPERTY
               ENVIRONMENT "ZELVARO_BUILD_DIR=${PROJECT_BINARY_DIR}")
  set_tests_properties(e2e.package_install_start_remove PROPERTIES SKIP_RETURN_CODE 77)
endif()

# A typed password is readable nowhere in the accessibility tree.
zelvaro_add_atspi_test(atspi_secret_fields atspi/test_secret_fields.py)

# The login screen's connection caption follows what the server answered.
zelvaro_add_atspi_test(atspi_connection_caption atspi/test_connection_caption.py)
