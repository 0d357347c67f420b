# The licence texts of everything the program ships with: compiled into it
# for the About dialog (src/CMakeLists.txt) and installed beside it
# (cmake/Packaging.cmake). AboutInfo.cpp names each file.
set(ZELVARO_LICENCE_FILES
    ${PROJECT_SOURCE_DIR}/licenses/LGPL-3.0.txt
    ${PROJECT_SOURCE_DIR}/licenses/GPL-3.0.txt
    ${PROJECT_SOURCE_DIR}/licenses/QCoro-MIT.txt
    ${PROJECT_SOURCE_DIR}/licenses/QtKeychain-BSD-2-Clause.txt
    ${PROJECT_SOURCE_DIR}/licenses/Boost-BSL-1.0.txt
    ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-Apache-2.0.txt
    ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE-OFL-1.1.txt)
# The MinGW-w64 runtime and the libraries built into the SDK's Qt DLLs ship
# only with the Windows program (platform/windows/ShippedOnPlatform.cpp).
if(WIN32)
  file(GLOB windows_licences ${PROJECT_SOURCE_DIR}/licenses/windows/*.txt)
  list(APPEND ZELVARO_LICENCE_FILES ${windows_licences})
endif()
