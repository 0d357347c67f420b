# Run at install time (install(CODE) in Packaging.cmake) in the Windows cross
# build: lays beside zelvaro.exe what it needs to run on a machine with no Qt:
#   - the QML modules that src imports, as the host's qmlimportscanner finds
#     them, from the SDK's qml/ (type files for tools left out);
#   - the plugins the app loads: the Windows platform, TLS through Schannel,
#     the image formats pictures arrive in, SVG icons;
#   - every DLL that the program, the library, those plugins and modules load,
#     found by a scan of their imports in the SDK and MinGW runtime folders
#     (Windows' own DLLs are the system's and stay out);
#   - qt.conf, so Qt finds the plugins and modules in this folder.
# Expects: ZV_PREFIX (the install root), ZV_SDK, ZV_SOURCE_DIR, ZV_QMLIMPORTSCANNER,
# ZV_OBJDUMP, ZV_RUNTIME_DIRS (the MinGW runtime folders), ZV_STRIP.

set(plugins
    platforms/qwindows.dll
    tls/qschannelbackend.dll tls/qcertonlybackend.dll
    imageformats/qsvg.dll imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qico.dll
    iconengines/qsvgicon.dll)

set(libraries "${ZV_PREFIX}/data/app.so")
foreach(plugin IN LISTS plugins)
  get_filename_component(folder ${plugin} DIRECTORY)
  file(INSTALL "${ZV_SDK}/plugins/${plugin}" DESTINATION "${ZV_PREFIX}/plugins/${folder}")
  list(APPEND libraries "${ZV_PREFIX}/plugins/${plugin}")
endforeach()

# QML modules: each one the scanner names, its folder's own files.
execute_process(
  COMMAND "${ZV_QMLIMPORTSCANNER}" -rootPath "${ZV_SOURCE_DIR}/src" -importPath "${ZV_SDK}/qml"
  OUTPUT_VARIABLE imports_json
  COMMAND_ERROR_IS_FATAL ANY)
string(JSON import_count LENGTH "${imports_json}")
math(EXPR last "${import_count} - 1")
set(module_count 0)
foreach(i RANGE ${last})
  string(JSON path ERROR_VARIABLE no_path GET "${imports_json}" ${i} path)
  if(no_path OR NOT path MATCHES "^${ZV_SDK}/qml/")
    continue() # our own module lives in app.so's resources
  endif()
  file(RELATIVE_PATH relative "${ZV_SDK}/qml" "${path}")
  file(GLOB module_files LIST_DIRECTORIES false "${path}/*")
  list(FILTER module_files EXCLUDE REGEX "\\.(qmltypes|metainfo)$")
  file(INSTALL ${module_files} DESTINATION "${ZV_PREFIX}/qml/${relative}")
  list(FILTER module_files INCLUDE REGEX "\\.dll$")
  foreach(dll IN LISTS module_files)
    get_filename_component(name ${dll} NAME)
    list(APPEND libraries "${ZV_PREFIX}/qml/${relative}/${name}")
  endforeach()
  math(EXPR module_count "${module_count} + 1")
endforeach()
if(module_count EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner found no QML module of the SDK")
endif()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${ZV_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${ZV_PREFIX}/zelvaro.exe"
  LIBRARIES ${libraries}
  DIRECTORIES "${ZV_SDK}/bin" ${ZV_RUNTIME_DIRS}
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR system
  # Windows' own API sets and DLLs are never shipped.
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  POST_INCLUDE_REGEXES "^${ZV_SDK}/bin/" "^/usr/"
  POST_EXCLUDE_REGEXES ".*")
foreach(dll IN LISTS found)
  file(INSTALL "${dll}" DESTINATION "${ZV_PREFIX}")
  get_filename_component(name "${dll}" NAME)
  # The MinGW runtime comes with its debug information.
  execute_process(COMMAND "${ZV_STRIP}" --strip-unneeded "${ZV_PREFIX}/${name}")
endforeach()
list(LENGTH found found_count)
message(STATUS "Windows deployment: ${found_count} DLLs, ${module_count} QML modules; from the system: ${system}")

file(WRITE "${ZV_PREFIX}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\nTranslations = translations\n")
