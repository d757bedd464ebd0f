#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds Sorvane and then
#   run     - starts the program on the demo flavour
#   test    - runs every test suite
#   windows - builds the Windows program (its toolchain once, cached), its
#             installer and zip, and checks them under Wine
set -euo pipefail

mode="${1:-}"
if [[ "$mode" != "run" && "$mode" != "test" && "$mode" != "windows" ]]; then
  echo "usage: bash tools/bootstrap.sh run|test|windows" >&2
  exit 2
fi
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libsimdjson-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-inter qt6-translations-l10n
)
# The test command also checks the Windows program's native pieces (MinGW-w64
# cross compiler and resource compiler, and Wine to run the result), and the
# printed-pedigree tests read the PDF's text and pages with pdftotext and
# pdfinfo (the screen tour renders its first page with pdftoppm).
if [[ "$mode" == "test" || "$mode" == "windows" ]]; then
  packages+=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 poppler-utils)
fi
# The Windows program (tools/windows/): its toolchain is built from Debian's
# source packages, the installer with wixl, and the checks run on a virtual
# display. The test command builds and checks it only when the toolchain is
# already cached.
windows_program=no
if [[ "$mode" == "windows" ]] || bash tools/windows/toolchain.sh ready; then
  windows_program=yes
  packages+=(dpkg-dev ninja-build googletest wixl zip xvfb xdotool imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Ninja sizes itself to the machine; CTest is told the number of cores.
jobs="$(nproc)"
# ccache keys its cache on paths relative to the checkout, so a fresh clone
# elsewhere on the same machine (CI's) reuses what an earlier build compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

# A build folder made by an older checkout with another generator is
# configured afresh (its cache is replaced; nothing outside it is touched).
configure() {
  local preset="$1" folder="$2" fresh=()
  if [[ -f "$folder/CMakeCache.txt" ]] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$folder/CMakeCache.txt"; then
    fresh=(--fresh)
  fi
  cmake --preset "$preset" "${fresh[@]}"
}

# The developers' preset: the default build with warnings as errors.
configure dev build
if [[ "$mode" == "windows" ]]; then
  # Of the native build, the Windows build needs the two generators it runs and
  # its checks the Linux screen tour (with the flavour's data beside it) they
  # compare the Windows one with.
  cmake --build --preset dev --target sorvane-demo-gen sorvane-icon-gen sorvane-screen-tour sorvane_flavour_assets
  bash tools/windows_check.sh
  bash tools/windows/toolchain.sh build
  bash tools/windows/build.sh
  bash tools/windows/wine_checks.sh build-windows-app build
  exit 0
fi
cmake --build --preset dev

if [[ "$mode" == "test" ]]; then
  ctest --preset dev --parallel "$jobs"
  bash tools/windows_check.sh
  if [[ "$windows_program" == yes ]]; then
    bash tools/windows/build.sh
    bash tools/windows/wine_checks.sh build-windows-app build
  else
    echo "== Windows program: skipped, its toolchain is not cached ($(bash tools/windows/toolchain.sh path))."
    echo "   Building it takes about half an hour on two cores, too long for this command;"
    echo "   bash tools/bootstrap.sh windows builds it once, and from then on this command"
    echo "   also builds, packages and checks the Windows program under Wine."
  fi
  # Every suite once more under the address, undefined-behaviour and
  # float-cast sanitizers (the debug preset and its test environment).
  configure debug build-debug
  cmake --build --preset debug
  ctest --preset debug --parallel "$jobs"
  exit 0
fi

exec build/bin/sorvane
