#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Zelvaro need.
# Idempotent: packages already present are skipped without touching apt.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # the linker the builds use (cmake/BuildSpeed.cmake)
  lld
  # the sanitizer build and the fuzz targets: clang 14, its sanitizer and
  # libFuzzer runtimes, and llvm-symbolizer for readable reports
  clang clang-14 libclang-rt-14-dev llvm-14
  # Qt 6 and the QML modules the app and its tests load
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev
  qt6-svg-dev libqt6svg6 qt6-l10n-tools qt6-qpa-plugins libqt6opengl6-dev
  # the toolkit's own texts (dialogs, pickers) in Russian and English
  qt6-translations-l10n
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-dialogs qml6-module-qtquick-shapes
  qml6-module-qtqml-xmllistmodel qml6-module-qttest
  qml6-module-qt5compat-graphicaleffects qml6-module-qt-labs-platform
  # the save dialog's own (non-native) form on Linux
  qml6-module-qt-labs-folderlistmodel
  # libraries
  qcoro-qt6-dev libboost-json1.81-dev qtkeychain-qt6-dev libcpp-httplib-dev libssl-dev
  libbenchmark-dev
  # fonts and icons
  fonts-roboto fonts-material-design-icons-iconfont fonts-noto-color-emoji
  # headless display, session bus and keyring for tests
  xvfb xauth dbus dbus-x11 gnome-keyring libsecret-tools libx11-dev libxtst6
  libgl1-mesa-dri mesa-utils
  # the accessibility bus and its Python client, for the AT-SPI end-to-end tests
  at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  # regenerating the shipped Roboto 600/800 faces (assets/fonts/tools)
  python3-fonttools
  # screenshots
  imagemagick librsvg2-bin
  # the Debian packages: their desktop entry's and AppStream data's validators
  desktop-file-utils appstream
  # the Windows build: the MinGW-w64 cross compiler (posix threads, as the SDK
  # in shared/windows-sdk was built), Wine to run it, NSIS for the installer,
  # xdotool for the keys of the end-to-end run under Wine, pefile to read
  # the built program's resources
  mingw-w64 binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix
  wine wine64 nsis xdotool python3-pefile
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
