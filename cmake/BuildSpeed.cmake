# What keeps a clean build (CI's) short on a small machine.
#
# lld links the hundred test programs, each carrying the whole static core,
# several times faster than the default linker.
include(CheckLinkerFlag)
option(ZELVARO_USE_LLD "Link with lld when the compiler accepts it" ON)
if(ZELVARO_USE_LLD AND NOT MSVC)
  check_linker_flag(CXX -fuse-ld=lld ZELVARO_LINKER_LLD)
  if(ZELVARO_LINKER_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Precompiled headers: the Qt, QCoro and Boost.JSON headers that nearly every
# file of ours includes. Our code still includes what it uses, so a build
# without them (ZELVARO_PCH=OFF) compiles the same.
option(ZELVARO_PCH "Precompile the library headers our code includes everywhere" ON)
set(ZELVARO_PCH_CORE
    <optional> <memory> <functional> <algorithm> <utility>
    <QObject> <QString> <QStringList> <QList> <QVariant> <QVariantMap> <QPointer>
    <QColor> <QUrl> <QTimer> <QByteArray>
    <QtQml/qqmlregistration.h> <QQmlEngine> <QQuickItem>
    <QCoro/QCoroTask>)
set(ZELVARO_PCH_TESTS ${ZELVARO_PCH_CORE} <QTest> <QSignalSpy>)

# zelvaro_precompile(target CORE|TESTS) gives a target its own precompiled
# header; zelvaro_reuse_precompiled(target from) shares another target's.
function(zelvaro_precompile target set)
  if(ZELVARO_PCH)
    target_precompile_headers(${target} PRIVATE ${ZELVARO_PCH_${set}})
  endif()
endfunction()
function(zelvaro_reuse_precompiled target from)
  if(ZELVARO_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# Debug information goes beside each object (.dwo) instead of through the
# linker: every test program carries the whole core, and copying its debug
# information into each of them was most of their link time. Debuggers read
# the .dwo files where they are.
option(ZELVARO_SPLIT_DWARF "Keep debug information out of linked programs in debug builds" ON)
if(ZELVARO_SPLIT_DWARF AND CMAKE_BUILD_TYPE STREQUAL "Debug" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-gsplit-dwarf)
endif()
