# Boost.JSON as Boost::json. Natively it is Debian's compiled library; a
# cross build (Windows with MinGW-w64) compiles it header-only into a small
# library of its own, from a folder that holds Boost's headers and nothing
# else of the host (ZELVARO_BOOST_INCLUDE_DIR, made by scripts/windows-sdk.sh).
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Boost 1.81.0 EXACT REQUIRED COMPONENTS json CONFIG)
  return()
endif()

set(ZELVARO_BOOST_INCLUDE_DIR "" CACHE PATH "A folder holding only boost/ (the headers)")
if(NOT EXISTS "${ZELVARO_BOOST_INCLUDE_DIR}/boost/json/src.hpp")
  message(FATAL_ERROR "ZELVARO_BOOST_INCLUDE_DIR must name a folder with boost/json/src.hpp")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/boost_json/boost_json.cpp "#include <boost/json/src.hpp>\n")
add_library(zelvaro_boost_json STATIC ${CMAKE_BINARY_DIR}/boost_json/boost_json.cpp)
target_include_directories(zelvaro_boost_json SYSTEM PUBLIC ${ZELVARO_BOOST_INCLUDE_DIR})
target_compile_definitions(zelvaro_boost_json PUBLIC BOOST_JSON_NO_LIB BOOST_CONTAINER_NO_LIB)
add_library(Boost::json ALIAS zelvaro_boost_json)
