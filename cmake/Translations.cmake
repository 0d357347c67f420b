# The application's texts are written in Uzbek; zelvaro_<lang>.ts hold their
# Russian and English. toolkit_<lang>.ts translate the few toolkit texts our
# screens show that Qt's own catalogues leave out (all of them for Uzbek);
# they are written by hand, so lupdate never touches them.
# `update_translations` runs lupdate over every source of ours, QML included.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ZELVARO_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(ZELVARO_APP_TS_FILES
    ${ZELVARO_TRANSLATIONS_DIR}/zelvaro_ru.ts
    ${ZELVARO_TRANSLATIONS_DIR}/zelvaro_en.ts)
set(ZELVARO_TOOLKIT_TS_FILES
    ${ZELVARO_TRANSLATIONS_DIR}/toolkit_uz.ts
    ${ZELVARO_TRANSLATIONS_DIR}/toolkit_ru.ts)
set(ZELVARO_LUPDATE_OPTIONS -source-language uz -no-obsolete -locations relative)

function(zelvaro_add_translations target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  qt_add_lupdate(${target}
    TS_FILES ${ZELVARO_APP_TS_FILES}
    SOURCES ${arg_SOURCES}
    # Our headers only: following Qt's own would take minutes.
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
    OPTIONS ${ZELVARO_LUPDATE_OPTIONS})
  qt_add_lrelease(${target}
    TS_FILES ${ZELVARO_APP_TS_FILES} ${ZELVARO_TOOLKIT_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE qm_files)
  # Embedded: the catalogues travel inside the library, on every platform.
  qt_add_resources(${target} "${target}_translations"
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qm_files})
  # The list the completeness check hands to lupdate.
  string(JOIN "\n" source_list ${arg_SOURCES})
  file(WRITE ${CMAKE_BINARY_DIR}/translations/sources.txt "${source_list}\n")
endfunction()
