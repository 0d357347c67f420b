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
