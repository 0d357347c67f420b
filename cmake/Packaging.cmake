# Where an installed Zelvaro lives, and the packages made from it.
#
#   Linux:   <prefix>/lib/<arch>/zelvaro/{zelvaro, data/app.so}, the program
#            linked from <prefix>/bin, desktop entry, icons, AppStream data.
#   Windows: one folder: zelvaro.exe, data\app.so, and the libraries,
#            plugins and QML modules they load, laid beside them at install
#            time (cmake/WindowsDeploy.cmake).
# The host finds data/ beside its own executable, so nothing of the build
# tree is baked in.
include(GNUInstallDirs)
# Installing (and so packaging) builds only what it installs, not every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(WIN32)
  set(ZELVARO_INSTALL_DIR .)
else()
  set(ZELVARO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/zelvaro)
endif()

install(TARGETS zelvaro
        RUNTIME DESTINATION ${ZELVARO_INSTALL_DIR} COMPONENT app)
install(TARGETS zelvaro_app
        LIBRARY DESTINATION ${ZELVARO_INSTALL_DIR}/data COMPONENT app
        RUNTIME DESTINATION ${ZELVARO_INSTALL_DIR}/data COMPONENT app)

if(TARGET zelvaro-demo-server)
  install(TARGETS zelvaro-demo-server
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
endif()

# The licence texts of what ships, where the About dialog's link opens them.
include(${PROJECT_SOURCE_DIR}/cmake/Licences.cmake)
if(WIN32)
  set(ZELVARO_LICENCE_DIR ${ZELVARO_INSTALL_DIR}/licenses)
else()
  set(ZELVARO_LICENCE_DIR ${CMAKE_INSTALL_DATADIR}/zelvaro/licenses)
endif()
install(FILES ${ZELVARO_LICENCE_FILES} DESTINATION ${ZELVARO_LICENCE_DIR} COMPONENT app)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
if(UNIX AND NOT APPLE)
  # bin/zelvaro -> ../lib/<arch>/zelvaro/zelvaro; the host resolves the link
  # to find its data folder.
  file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR}
       /${ZELVARO_INSTALL_DIR}/zelvaro)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
  file(CREATE_LINK ${program_from_bin} ${CMAKE_CURRENT_BINARY_DIR}/packaging/zelvaro SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/zelvaro
          DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)

  install(FILES ${packaging}/linux/zelvaro.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
  configure_file(${packaging}/linux/uz.zelvaro.Zelvaro.metainfo.xml
                 ${CMAKE_CURRENT_BINARY_DIR}/packaging/uz.zelvaro.Zelvaro.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/uz.zelvaro.Zelvaro.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)
  # The icon's sizes that the hicolor theme knows.
  foreach(size IN ITEMS 16 24 32 48 64 96 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/zelvaro-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zelvaro.png COMPONENT app)
  endforeach()
endif()

if(WIN32)
  # Qt's libraries, plugins and QML modules, QCoro's and QtKeychain's and the
  # MinGW runtime beside zelvaro.exe, found by scanning (WindowsDeploy.cmake).
  find_program(ZELVARO_QMLIMPORTSCANNER qmlimportscanner
               HINTS ${QT_HOST_PATH}/lib/qt6/libexec ${QT_HOST_PATH}/libexec REQUIRED)
  # The compiler's own runtime (libstdc++, libgcc) and the threads library.
  set(runtime_dirs ${QT6_INSTALL_PREFIX}/bin)
  foreach(runtime IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(runtime_dir ${runtime_path} DIRECTORY)
    list(APPEND runtime_dirs ${runtime_dir})
  endforeach()
  install(CODE "
    set(ZV_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(ZV_SDK \"${QT6_INSTALL_PREFIX}\")
    set(ZV_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(ZV_QMLIMPORTSCANNER \"${ZELVARO_QMLIMPORTSCANNER}\")
    set(ZV_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(ZV_STRIP \"${CMAKE_STRIP}\")
    set(ZV_RUNTIME_DIRS \"${runtime_dirs}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/WindowsDeploy.cmake\")" COMPONENT app)
  # Qt's own texts (dialogs, pickers) in Russian and English, under the names
  # LocaleFollower looks for in translations\ beside zelvaro.exe. Our own
  # catalogues are embedded in app.so. The catalogues are the same files on
  # every platform: a cross build takes the build machine's.
  if(CMAKE_CROSSCOMPILING)
    set(qt_translations ${QT_HOST_PATH}/share/qt6/translations)
  else()
    set(qt_translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
  endif()
  foreach(language IN ITEMS ru en)
    foreach(module IN ITEMS qtbase qtdeclarative)
      install(FILES ${qt_translations}/${module}_${language}.qm
              DESTINATION ${ZELVARO_INSTALL_DIR}/translations COMPONENT app)
    endforeach()
  endforeach()
endif()

set(CPACK_PACKAGE_NAME zelvaro)
set(CPACK_PACKAGE_VENDOR Zelvaro)
set(CPACK_PACKAGE_CONTACT "Zelvaro developers <dev@zelvaro.uz>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zelvaro)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL app demo)
set(CPACK_COMPONENT_APP_DISPLAY_NAME Zelvaro)
set(CPACK_COMPONENT_DEMO_DISPLAY_NAME "Demo server")

# Debian: one package per component, zelvaro and zelvaro-demo-server.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_APP_PACKAGE_NAME zelvaro)
# The first line is the synopsis; CPack indents the rest.
set(CPACK_DEBIAN_APP_DESCRIPTION
    "Desktop client for the organisation's personnel service
Attendance check-in and check-out with charts and history, contests with
timed tests, results with a benchmark and an AI development plan,
objections, certificates, a CV-style profile sent for approval, the
personnel record with change proposals, notifications, a support chat and
an AI assistant. The application speaks Uzbek (Latin script), Russian and
English.")
# What the libraries' own dependencies cannot tell: the QML modules the
# screens import (the save dialog's own form included) and the platform's
# display plugin, and Qt's own texts in Russian and English; shlibdeps adds
# the libraries.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS
    "qt6-translations-l10n, qml6-module-qtquick, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qt-labs-folderlistmodel, qt6-qpa-plugins")
# The credential store that keeps the sign-in across runs, and colour emoji.
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, fonts-noto-color-emoji")
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME zelvaro-demo-server)
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "Demo REST server for Zelvaro
A stateful implementation of the personnel service's API with Uzbek seed
data, listening on 127.0.0.1 only, for trying the client on one machine.")

# Windows: a per-user NSIS installer (no administrator rights) into
# %LOCALAPPDATA%\Programs\Zelvaro, with a Start-menu entry and an uninstall
# entry under HKCU (packaging/windows/NSIS.template.in); the app only.
if(WIN32)
  # One installer of everything installed (the Windows build has no demo
  # server component).
  unset(CPACK_COMPONENTS_ALL)
  set(CPACK_MONOLITHIC_INSTALL ON)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client for the organisation's personnel service")
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zelvaro)
  set(CPACK_NSIS_PACKAGE_NAME Zelvaro)
  set(CPACK_NSIS_DISPLAY_NAME Zelvaro)
  set(CPACK_NSIS_COMPRESSOR lzma)
  file(GLOB app_icon ${PROJECT_SOURCE_DIR}/assets/icon/*.ico)
  set(CPACK_NSIS_MUI_ICON ${app_icon})
  set(CPACK_NSIS_MUI_UNIICON ${app_icon})
  set(CPACK_PACKAGE_FILE_NAME zelvaro-${PROJECT_VERSION}-win64-setup)
  list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
endif()

include(CPack)
