# The Windows build's tests run under Wine, each in a prefix and display of
# its own (wine-run.sh): every test of tests/ but those listed in
# not-under-wine.txt, each with its reason.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/not-under-wine.txt not_under_wine_lines)
# An edit of the list configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/not-under-wine.txt)
set(ZELVARO_NOT_UNDER_WINE)
foreach(line IN LISTS not_under_wine_lines)
  string(REGEX REPLACE "#.*" "" name "${line}")
  string(REGEX REPLACE "[ \t].*" "" name "${name}")
  if(name)
    list(APPEND ZELVARO_NOT_UNDER_WINE ${name})
  endif()
endforeach()

# The Linux build's demo server: the Windows tests' server, started beside
# them on loopback by the runner.
set(ZELVARO_LINUX_DEMO_SERVER "" CACHE FILEPATH
    "The Linux demo server that the Windows tests under Wine talk to")
if(NOT EXISTS "${ZELVARO_LINUX_DEMO_SERVER}")
  message(STATUS "No Linux demo server given: the tests that need it are left out")
  set(ZELVARO_LINUX_DEMO_SERVER "")
endif()
