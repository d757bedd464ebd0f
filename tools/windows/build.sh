#!/usr/bin/env bash
# Cross-builds the Windows program with the cached toolchain
# (tools/windows/toolchain.sh build must have run), deploys it into a folder
# that runs on any Windows 10 or 11 machine and packages that folder:
#   build-windows-app/                     the cross build (sorvane.exe, the screen tour)
#   build-windows-app/deploy/Sorvane/      the program with everything it loads
#   build-windows-app/Sorvane-<version>-x64.msi and .zip
# The build runs the demo generator and the icon generator, so they come from
# this checkout's native build (build/, brought up to date) or, without one,
# from build-windows-host/ (just those two programs).
# SORVANE_FLAVOUR selects a breeder's flavour folder (default: the demo flavour).
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
jobs="${SORVANE_JOBS:-$(nproc)}"
app="$root/build-windows-app"
toolchain="$(bash tools/windows/toolchain.sh path)"
if ! bash tools/windows/toolchain.sh ready; then
  echo "The Windows toolchain is not built: bash tools/windows/toolchain.sh build" >&2
  exit 1
fi
flavour="${SORVANE_FLAVOUR:-$root/flavours/demo}"

# ccache, when installed, is the compiler launcher of every build of the
# project (cmake/build_speed.cmake), with the settings the precompiled headers need.
elapsed() { echo "$(($(date +%s) - $1)) s"; }

echo "== Windows program: the build machine's generators"
step=$(date +%s)
host_tools=""
if [[ -f build/CMakeCache.txt && -x build/bin/sorvane-demo-gen && -x build/bin/sorvane-icon-gen ]]; then
  cmake --build build --target sorvane-demo-gen sorvane-icon-gen -j "$jobs" > /dev/null
  host_tools="$root/build/bin"
else
  host="$root/build-windows-host"
  mkdir -p "$host"
  cmake -S . -B "$host" -G Ninja -D CMAKE_BUILD_TYPE=Release -D SORVANE_BUILD_TESTS=OFF \
    -D SORVANE_BUILD_BENCH=OFF > "$host/configure.log" 2>&1 ||
    { cat "$host/configure.log" >&2; exit 1; }
  cmake --build "$host" --target sorvane-demo-gen sorvane-icon-gen -j "$jobs" > "$host/build.log" 2>&1 ||
    { tail -n 60 "$host/build.log" >&2; exit 1; }
  host_tools="$host/bin"
fi
echo "  $host_tools ($(elapsed "$step"))"

echo "== Windows program: cross build into build-windows-app/"
# Warnings are errors in the native builds; MinGW-w64's GCC 12 adds known false
# positives of its own (-Wrestrict inside std::string), so here they are only shown.
# libcrypto is static (with the system libraries it needs: ws2_32, crypt32).
step=$(date +%s)
mkdir -p "$app"
cmake -S . -B "$app" -G Ninja --toolchain "$toolchain/toolchain.cmake" \
  -D CMAKE_BUILD_TYPE=Release -D SORVANE_BUILD_TESTS=OFF -D SORVANE_BUILD_BENCH=OFF \
  -D SORVANE_WARNINGS_AS_ERRORS=OFF -D OPENSSL_USE_STATIC_LIBS=ON -D SORVANE_HOST_TOOLS="$host_tools" -D SORVANE_FLAVOUR="$flavour" \
  > "$app/configure.log" 2>&1 || { cat "$app/configure.log" >&2; exit 1; }
cmake --build "$app" --target sorvane sorvane-screen-tour sorvane_flavour_assets -j "$jobs"
echo "  built ($(elapsed "$step"))"

step=$(date +%s)
bash tools/windows/deploy.sh "$app" "$toolchain/prefix"
bash tools/windows/package.sh "$app" "$flavour"
echo "  deployed and packaged ($(elapsed "$step"))"
