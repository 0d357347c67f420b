# Provides the target zv_httplib. Debian ships cpp-httplib as a compiled library
# described by pkg-config (its flags must match the library's build); elsewhere
# the CMake package or the bare header-only file is used.
if(TARGET zv_httplib)
  return()
endif()

add_library(zv_httplib INTERFACE)

find_package(httplib CONFIG QUIET)
if(httplib_FOUND AND TARGET httplib::httplib)
  target_link_libraries(zv_httplib INTERFACE httplib::httplib)
  return()
endif()

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(ZV_HTTPLIB QUIET IMPORTED_TARGET cpp-httplib)
  if(ZV_HTTPLIB_FOUND)
    target_link_libraries(zv_httplib INTERFACE PkgConfig::ZV_HTTPLIB)
    return()
  endif()
endif()

find_path(ZV_HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
target_include_directories(zv_httplib INTERFACE ${ZV_HTTPLIB_INCLUDE_DIR})
