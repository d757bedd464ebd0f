#!/usr/bin/env bash
# Runs a cross-compiled Windows program under Wine, headless:
#   run_under_wine.sh PREFIX PROGRAM.exe [ARGS...]
# PREFIX is a Wine prefix of the build folder's own, created on first use with
# its output in PREFIX.log. No display, no debug channels, and no offer to
# install Mono or Gecko (the programs need neither).
set -euo pipefail
prefix="$1"
shift
wine="${SORVANE_WINE:-/usr/lib/wine/wine64}"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [[ ! -f "$prefix/system.reg" ]]; then
  mkdir -p "$prefix"
  if ! "$wine" wineboot --init > "$prefix.log" 2>&1; then
    echo "Creating the Wine prefix failed; see $prefix.log" >&2
    exit 1
  fi
fi
exec "$wine" "$@"
