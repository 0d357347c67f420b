# Run at install time (install(CODE) in Packaging.cmake) in the Windows cross
# build: lays beside zelvaro.exe what it needs to run on a machine with no Qt:
#   - the QML modules that src imports, as the host's qmlimportscanner finds
#     them, from the SDK's qml/ (type files for tools left out);
#   - the plugins the app loads: the Windows platform, TLS through Schannel,
#     the image formats pictures arrive in, SVG icons;
#   - every DLL that the program, the library, those plugins and modules load,
#     and the ones those load, found by following their imports (objdump) into
#     the SDK and MinGW runtime folders (Windows' own DLLs stay out);
#   - qt.conf, so Qt finds the plugins and modules in this folder.
# Expects: ZV_PREFIX (the install root), ZV_SDK, ZV_SOURCE_DIR, ZV_QMLIMPORTSCANNER,
# ZV_OBJDUMP, ZV_RUNTIME_DIRS (the SDK's bin/ and the MinGW runtime
# folders), ZV_STRIP.

# Runs inside the install script, whose policies are old.
cmake_policy(VERSION 3.25)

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

# The DLLs that can be shipped, by lower-case name: Windows matches names
# without regard to case, this file system does not.
set(shippable)
foreach(folder IN LISTS ZV_RUNTIME_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false "${folder}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" key)
    if(NOT DEFINED dll_${key})
      set(dll_${key} "${dll}")
      list(APPEND shippable ${key})
    endif()
  endforeach()
endforeach()

# Follows every import from the program, the library, the plugins and the
# modules; a name that is not shippable is the system's (KERNEL32, d3d11 …).
set(queue "${ZV_PREFIX}/zelvaro.exe" ${libraries})
set(shipped)
set(from_system)
while(queue)
  list(POP_FRONT queue binary)
  execute_process(COMMAND "${ZV_OBJDUMP}" -p "${binary}" OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" key)
    if(key IN_LIST shipped OR key IN_LIST from_system)
      continue()
    endif()
    if(key IN_LIST shippable)
      list(APPEND shipped ${key})
      get_filename_component(file_name "${dll_${key}}" NAME)
      file(INSTALL "${dll_${key}}" DESTINATION "${ZV_PREFIX}")
      # The MinGW runtime comes with its debug information.
      execute_process(COMMAND "${ZV_STRIP}" --strip-unneeded "${ZV_PREFIX}/${file_name}")
      list(APPEND queue "${ZV_PREFIX}/${file_name}")
    else()
      list(APPEND from_system ${key})
    endif()
  endforeach()
endwhile()
list(LENGTH shipped shipped_count)
message(STATUS "Windows deployment: ${shipped_count} DLLs, ${module_count} QML modules; "
               "from the system: ${from_system}")

file(WRITE "${ZV_PREFIX}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\nTranslations = translations\n")
