#!/usr/bin/env bash
# Checks the Windows program's native pieces on this Linux machine, after the
# main build (build/) exists:
#   1. compiles the Qt side of the Windows program (the WinMain entry and the
#      native window host) with the MinGW-w64 cross compiler against this
#      machine's Qt headers, syntax only: Qt's Windows libraries are not here;
#   2. cross-compiles src/windows, its tests and the resource script (the icon
#      drawn by build/bin/sorvane-icon-gen) into build-windows/;
#   3. runs the tests under Wine without a display, in a Wine prefix inside
#      build-windows/.
# bash tools/bootstrap.sh test runs it after the main tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build-windows"
cross=x86_64-w64-mingw32-g++-posix

if [[ ! -x build/bin/sorvane-icon-gen ]]; then
  echo "build/bin/sorvane-icon-gen is missing: build the main project first" >&2
  exit 1
fi

compile=("$cross")
launcher=()
if command -v ccache > /dev/null; then
  compile=(ccache "$cross")
  launcher=(-D CMAKE_C_COMPILER_LAUNCHER=ccache -D CMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

echo "== Windows program: Qt-side sources, syntax against the Qt headers"
qt_headers="$(qmake6 -query QT_INSTALL_HEADERS 2> /dev/null || echo /usr/include/x86_64-linux-gnu/qt6)"
# The definitions and warnings of the real build; Qt's headers as system headers.
for source in src/app/main.cpp src/windows/host/native_window_host.cpp; do
  "${compile[@]}" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Wshadow -Werror \
    -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 \
    -DQT_NO_CAST_TO_ASCII -DQT_NO_CAST_FROM_ASCII -DQT_NO_URL_CAST_FROM_STRING \
    -DQT_NO_NARROWING_CONVERSIONS_IN_CONNECT -DQT_NO_FOREACH \
    -isystem "$qt_headers" -isystem "$qt_headers/QtCore" -isystem "$qt_headers/QtGui" \
    -isystem "$qt_headers/QtWidgets" -Isrc -Ibuild/generated "$source"
done

echo "== Windows native pieces: cross build"
mkdir -p "$build"
fresh=()
if [[ -f "$build/CMakeCache.txt" ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake -S tests/windows -B "$build" -G Ninja "${fresh[@]}" --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
  -D CMAKE_BUILD_TYPE=Release -D SORVANE_ICON_GENERATOR="$root/build/bin/sorvane-icon-gen" \
  "${launcher[@]}" > "$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build"

echo "== Windows native pieces: tests under Wine"
status=0
ctest --test-dir "$build" --output-on-failure || status=$?
# Let this prefix's Wine server finish before leaving.
WINEPREFIX="$build/wine-prefix" "${SORVANE_WINESERVER:-/usr/lib/wine/wineserver}" -w || true
exit "$status"
