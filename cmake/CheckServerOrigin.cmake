# The bearer token travels to the server origin: anywhere but this machine,
# only over TLS. Used by the build and, as a script, by its own test:
#   cmake -DORIGIN=https://hr.example.uz -P cmake/CheckServerOrigin.cmake
function(zelvaro_check_server_origin origin)
  if(NOT origin MATCHES "^(https?)://([A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\])(:[0-9]+)?/?$")
    message(FATAL_ERROR "ZELVARO_SERVER_ORIGIN must be scheme://host[:port], not '${origin}'")
  endif()
  set(scheme ${CMAKE_MATCH_1})
  string(TOLOWER "${CMAKE_MATCH_2}" host)
  if(scheme STREQUAL "http" AND NOT host MATCHES "^(localhost|127\\.[0-9]+\\.[0-9]+\\.[0-9]+|\\[::1\\])$")
    message(FATAL_ERROR "ZELVARO_SERVER_ORIGIN '${origin}' must use https: "
                        "plain http is for a server on this machine only")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED ORIGIN)
  zelvaro_check_server_origin("${ORIGIN}")
endif()
