#!/usr/bin/env bash
# Checks the packaged Windows program under Wine, on a virtual display of its
# own, in a fresh Wine prefix inside the build folder:
#   tools/windows/wine_checks.sh BUILD_FOLDER NATIVE_BUILD_FOLDER
# BUILD_FOLDER is build-windows-app/ (tools/windows/build.sh), the native build
# provides the Linux screen tour the Windows one is compared with. Pictures go
# to BUILD_FOLDER/pictures/. Every check prints what it checked; the script
# fails when one fails, and always stops its display and its Wine server.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
app="$(cd "$1" && pwd)"
native="$(cd "$2" && pwd)"

wine="${SORVANE_WINE:-/usr/lib/wine/wine64}"
wineserver="${SORVANE_WINESERVER:-/usr/lib/wine/wineserver}"
version="$(sed -n 's/^#define SORVANE_VERSION_NUMBERS //p' "$root/src/windows/resources/version.h" | tr -d ' ' | tr , .)"
msi="$app/Sorvane-$version-x64.msi"
# Before HOME changes below: the toolchain lives in the user's cache folder.
toolchain_prefix="$(bash "$here/toolchain.sh" path)/prefix"
pictures="$app/pictures"
work="$app/wine-checks"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Generous limits: a loaded two-core machine is many times slower than this one.
slow="${SORVANE_WINE_TIMEOUT:-300}"

# A representative set of the screen tour (names as for --only: the loading
# screen, the herd list, the glossary, a profile with ♂/♀ chips) and how many
# per mille of the pictures, compared at an eighth of their size, may differ
# from the Linux ones.
tour_set="${SORVANE_WINDOWS_TOUR_SET:-splash shell_animals shell_glossary profile_full_siblings_tc}"
tour_tolerance=60

failures=0
pass() { echo "  ok    $*"; }
fail() {
  echo "  FAIL  $*"
  failures=$((failures + 1))
}

xvfb_pid=""
stop_everything() {
  "$wineserver" -k > /dev/null 2>&1 || true
  timeout 60 "$wineserver" -w > /dev/null 2>&1 || true
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
}
trap stop_everything EXIT

[[ -s "$msi" ]] || { echo "No installer at $msi: run tools/windows/build.sh first" >&2; exit 1; }
if [[ ! -x "$native/bin/sorvane-screen-tour" || ! -f "$native/bin/data/Sorvane/assets/horses.json" ]]; then
  echo "The native build in $native has no screen tour or no flavour data to compare with:" >&2
  echo "  cmake --build $native --target sorvane-screen-tour sorvane_flavour_assets" >&2
  exit 1
fi
rm -rf "$work" "$pictures"
mkdir -p "$work" "$pictures"

echo "== Windows program under Wine: display and prefix"
# A display of our own: Xvfb picks a free number and writes it to the file.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
# Wine links the user's Downloads and Documents to the home folder: one of the
# work folder's own, so that the program's exports land there.
export HOME="$work/home"
mkdir -p "$HOME"
timeout "$slow" "$wine" wineboot --init > "$work/wineboot.log" 2>&1 ||
  { tail -n 20 "$work/wineboot.log" >&2; echo "Creating the Wine prefix failed" >&2; exit 1; }
timeout "$slow" "$wineserver" -w
echo "  display $DISPLAY, prefix ${WINEPREFIX#"$root"/}"

windows_path() { "$wine" winepath -w "$1" 2> /dev/null | tr -d '\r'; }
set_light_theme() { # value, or "none" for no value
  local key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
  if [[ "$1" == none ]]; then
    timeout "$slow" "$wine" reg delete "$key" /v AppsUseLightTheme /f > /dev/null 2>&1 || true
  else
    timeout "$slow" "$wine" reg add "$key" /v AppsUseLightTheme /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  fi
}

installed="$WINEPREFIX/drive_c/Program Files/Sorvane"
# The Start menu of all users; Wine's installer puts it in the installing user's.
shortcut_present() {
  local link
  for link in "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Sorvane.lnk" \
    "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Sorvane.lnk; do
    if [[ -f "$link" ]]; then
      echo "${link#"$WINEPREFIX/drive_c/"}"
      return 0
    fi
  done
  return 1
}
program='C:\Program Files\Sorvane\sorvane.exe'
# The Wine user's Downloads folder, as the program finds it.
downloads="$(readlink -f "$WINEPREFIX/drive_c/users/$(id -un)/Downloads")"

echo "== Installer: msiexec /i $(basename "$msi") /qn"
if timeout "$slow" "$wine" msiexec /i "$(windows_path "$msi")" /qn > "$work/install.log" 2>&1; then
  pass "msiexec /i exited 0"
else
  fail "msiexec /i failed (log: $work/install.log)"
fi
timeout "$slow" "$wineserver" -w
missing=()
for file in sorvane.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  translations/qtbase_es.qm data/Sorvane/assets/horses.json; do
  [[ -f "$installed/$file" ]] || missing+=("$file")
done
if ((${#missing[@]} == 0)); then
  pass "installed under C:\\Program Files\\Sorvane ($(find "$installed" -type f | wc -l) files)"
else
  fail "not installed: ${missing[*]}"
fi
if link="$(shortcut_present)"; then pass "Start-menu shortcut C:/$link"; else fail "no Start-menu shortcut Sorvane.lnk"; fi

echo "== Installed program: icon, version block and manifest"
# The resource tests of the native pieces, run on a copy of the installed program.
resources="$work/resources"
mkdir -p "$resources"
cp "$installed/sorvane.exe" "$resources/sorvane_resources.exe"
cp "$root/build-windows/bin/sorvane_windows_tests.exe" "$resources/" 2> /dev/null || true
if [[ -f "$resources/sorvane_windows_tests.exe" ]]; then
  if timeout "$slow" "$wine" "$resources/sorvane_windows_tests.exe" --gtest_filter='CompiledResources.*' \
    > "$work/resources.log" 2>&1; then
    pass "icon group 101 (ten sizes), version block 1.4.0.4 \"1.4.0+4\", manifest: $(grep -c '^\[       OK' "$work/resources.log") resource tests"
  else
    fail "resource tests on the installed sorvane.exe (log: $work/resources.log)"
  fi
else
  fail "build-windows/bin/sorvane_windows_tests.exe missing: run tools/windows_check.sh first"
fi

# Waits for the program's top-level window titled "sorvane" and prints its X id.
wait_for_window() { # pid
  local id
  for _ in $(seq 1 $((slow * 2))); do
    id="$(xdotool search --onlyvisible --name '^sorvane$' 2> /dev/null | head -n1 || true)"
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    kill -0 "$1" 2> /dev/null || return 1
    sleep 0.5
  done
  return 1
}
# Waits for a process of this shell to end and sets exit_status (124 after the limit).
wait_for_exit() { # pid seconds
  local waited=0
  while kill -0 "$1" 2> /dev/null; do
    if ((waited >= $2 * 2)); then
      kill "$1" 2> /dev/null || true
      break
    fi
    sleep 0.5
    waited=$((waited + 1))
  done
  exit_status=0
  wait "$1" || exit_status=$?
  ((waited < $2 * 2)) || exit_status=124
}
# Takes a picture of a window once it shows more than one flat colour (a
# window that has not painted yet), trying for a few seconds.
picture() { # window name
  local spread
  for _ in $(seq 1 20); do
    if import -display "$DISPLAY" -window "$1" "$pictures/$2.png" 2> /dev/null; then
      spread="$(convert "$pictures/$2.png" -colorspace gray -format '%[fx:standard_deviation]' info:)"
      awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' && return 0
    fi
    sleep 0.25
  done
  return 1
}
# The program's standard error as text lines (it writes CR LF).
lines_of() { tr -d '\r' < "$1"; }
expect_line() { # log line description
  if lines_of "$1" | grep -qxF "$2"; then pass "$3"; else fail "$3: no line \"$2\" in $1"; fi
}

echo "== Installed program on the virtual display (dark app mode, UTF-8 arguments)"
set_light_theme 0
# Arguments in several scripts; the program ignores them, the host reports them as UTF-8.
arguments=("ñandú" "Ωmega ♀" "a b")
start=$(date +%s%N)
SORVANE_HOST_DIAGNOSTICS=1 "$wine" "$program" "${arguments[@]}" > "$work/run.out" 2> "$work/run.err" &
pid=$!
if window="$(wait_for_window "$pid")"; then
  shown_ms=$((($(date +%s%N) - start) / 1000000))
  pass "window titled \"sorvane\" after $shown_ms ms"
  picture "$window" wine_loading_screen && pass "picture of the loading screen" || fail "loading screen picture is blank"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "        X window at ($X, $Y), $WIDTH x $HEIGHT"
  # At 96 DPI the first rectangle, frame included, is (10, 10) 1280 x 720.
  expect_line "$work/run.err" "windows-host window 10 10 1280 720 dpi 96" "window rectangle (10, 10) 1280 x 720 at 96 DPI"
  if ((X >= 10 && Y >= 10 && X + WIDTH <= 1290 && Y + HEIGHT <= 730 && WIDTH >= 1024)); then
    pass "the X window lies inside that rectangle"
  else
    fail "X window ($X, $Y) $WIDTH x $HEIGHT is not inside (10, 10) 1280 x 720"
  fi
  # The loading screen hands over to the shell by itself.
  sleep 8
  picture "$window" wine_shell && pass "picture of the shell" || fail "shell picture is blank"
  # An export: the genetic structure picture, saved into the user's Downloads.
  xdotool mousemove --window "$window" $((WIDTH * 3 / 4)) $((HEIGHT - 38)) click 1 2> /dev/null
  sleep 4
  picture "$window" wine_structure || true
  xdotool mousemove --window "$window" $((WIDTH - 68)) 28 click 1 2> /dev/null
  exported=""
  for _ in $(seq 1 $((slow * 2))); do
    exported="$(find "$downloads" -maxdepth 1 -name '*.png' -size +1k -print -quit 2> /dev/null || true)"
    [[ -n "$exported" ]] && break
    sleep 0.5
  done
  if [[ -n "$exported" ]] && identify "$exported" > /dev/null 2>&1; then
    pass "export saved in Downloads: $(basename "$exported") ($(identify -format '%wx%h' "$exported"))"
    cp "$exported" "$pictures/wine_export.png"
  else
    fail "no exported picture in the Wine user's Downloads folder ($downloads)"
  fi
  # taskkill without /f asks the window to close, as its close button does.
  timeout "$slow" "$wine" taskkill /im sorvane.exe > /dev/null 2>&1 || true
  wait_for_exit "$pid" "$slow"
  ((exit_status == 0)) && pass "closed, exit status 0" || fail "exit status $exit_status after closing"
else
  fail "no window titled \"sorvane\" (stderr: $work/run.err)"
  kill "$pid" 2> /dev/null || true
fi
expect_line "$work/run.err" "windows-host com single-threaded" "COM single-threaded apartment before Qt"
expect_line "$work/run.err" "windows-host console none" "no console when started without one (output redirected, kept)"
for argument in "${arguments[@]}"; do
  expect_line "$work/run.err" "windows-host argument $(printf '%s' "$argument" | od -An -tx1 | tr -d ' \n')" \
    "argument \"$argument\" arrived as UTF-8"
done
# Wine's window manager side only records the attribute; what it answered is shown.
if answer="$(lines_of "$work/run.err" | sed -n 's/^windows-host title-bar dark //p' | head -n1)" && [[ -n "$answer" ]]; then
  pass "AppsUseLightTheme 0: dark title bar asked for (attribute 20 = TRUE, answer $answer)"
else
  fail "AppsUseLightTheme 0: no dark title bar line in $work/run.err"
fi

echo "== Title bar with the light app mode and without the setting"
for setting in 1 none; do
  set_light_theme "$setting"
  SORVANE_HOST_DIAGNOSTICS=1 SORVANE_STARTUP_PROBE=1 timeout "$slow" "$wine" "$program" \
    > "$work/theme-$setting.out" 2> "$work/theme-$setting.err" || true
  if [[ "$setting" == 1 ]]; then
    lines_of "$work/theme-$setting.err" | grep -q '^windows-host title-bar light ' &&
      pass "AppsUseLightTheme 1: light title bar asked for (attribute 20 = FALSE)" ||
      fail "AppsUseLightTheme 1: no light title bar line in $work/theme-$setting.err"
  else
    lines_of "$work/theme-$setting.err" | grep -q '^windows-host title-bar unchanged ' &&
      pass "no AppsUseLightTheme: title bar left as the system has it" ||
      fail "no AppsUseLightTheme: no unchanged title bar line in $work/theme-$setting.err"
  fi
done
set_light_theme 0

echo "== Started from a console"
# cmd.exe on a terminal of its own: the program attaches to cmd's console and
# its start-up lines appear there.
SORVANE_HOST_DIAGNOSTICS=1 SORVANE_STARTUP_PROBE=1 timeout "$slow" \
  script -qfec "\"$wine\" cmd /c \"$program\"" /dev/null > "$work/console.out" 2>&1 < /dev/null || true
# The terminal receives the console's drawing: spaces as "erase, cursor right".
sed -e 's/\x1b\[K\x1b\[1C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$work/console.out" > "$work/console.txt"
# Windows starts a GUI program without a console, so the program attaches to
# cmd's; Wine hands it cmd's console already (AttachConsole then refuses).
if grep -qxE 'windows-host console (attached|inherited)' "$work/console.txt"; then
  pass "on the console of cmd.exe ($(grep -oxE 'windows-host console (attached|inherited)' "$work/console.txt" | cut -d' ' -f3))"
else
  fail "not on the console of cmd.exe ($work/console.txt)"
fi
grep -q '^startup shown ' "$work/console.txt" && pass "start-up lines on that console" ||
  fail "no start-up lines on the console ($work/console.txt)"

echo "== Screen tour built for Windows (offscreen) against the Linux tour"
# The Windows tour beside the deployed program's DLLs, with the offscreen platform.
tour_app="$work/tour-app"
cp -r "$app/deploy/Sorvane" "$tour_app"
cp "$app/bin/sorvane-screen-tour.exe" "$tour_app/"
cp "$toolchain_prefix/plugins/platforms/qoffscreen.dll" "$tour_app/platforms/"
tour_windows="$pictures/tour-windows"
tour_linux="$pictures/tour-linux"
mkdir -p "$tour_windows" "$tour_linux"
for name in $tour_set; do
  timeout "$slow" "$wine" "$tour_app/sorvane-screen-tour.exe" "$(windows_path "$tour_windows")" --only "$name" \
    > "$work/tour-windows-$name.log" 2>&1 || fail "Windows tour --only $name (log: $work/tour-windows-$name.log)"
  timeout "$slow" "$native/bin/sorvane-screen-tour" "$tour_linux" --only "$name" \
    > "$work/tour-linux-$name.log" 2>&1 || fail "Linux tour --only $name (log: $work/tour-linux-$name.log)"
done
compared=0
worst=0
worst_name=""
for linux_png in "$tour_linux"/*.png; do
  [[ -f "$linux_png" ]] || continue
  name="$(basename "$linux_png")"
  windows_png="$tour_windows/$name"
  if [[ ! -f "$windows_png" ]]; then
    fail "the Windows tour made no $name"
    continue
  fi
  linux_size="$(identify -format '%wx%h' "$linux_png")"
  windows_size="$(identify -format '%wx%h' "$windows_png")"
  if [[ "$linux_size" != "$windows_size" ]]; then
    fail "$name: $windows_size on Windows, $linux_size on Linux"
    continue
  fi
  # Text runs a little wider on Windows (its rasteriser's advances), which moves
  # glyphs by a pixel or two and can wrap a long row of chips differently; at an
  # eighth of the size that is shading, while a missing or different part of
  # the screen still stands out. Per mille of those small pixels that differ.
  convert "$linux_png" -scale 12.5% "$work/linux-small.png"
  convert "$windows_png" -scale 12.5% "$work/windows-small.png"
  differing="$(compare -metric AE -fuzz 10% "$work/linux-small.png" "$work/windows-small.png" null: 2>&1 || true)"
  differing="${differing%% *}"
  total="$(identify -format '%[fx:w*h]' "$work/linux-small.png")"
  per_mille=$((${differing%.*} * 1000 / total))
  compared=$((compared + 1))
  if ((per_mille > worst)) || [[ -z "$worst_name" ]]; then
    worst=$per_mille
    worst_name="$name"
  fi
  ((per_mille <= tour_tolerance)) || fail "$name: $per_mille per mille of its pixels differ from the Linux tour's"
done
if ((compared > 0)); then
  pass "$compared tour pictures the same size as on Linux, at most $worst per mille of pixels differing ($worst_name)"
else
  fail "no tour pictures compared"
fi

echo "== Upgrade: a newer installer replaces the installed one, an older one does not install"
# The same folder packaged as 1.4.1.0 (the installer compares three fields).
newer="$work/Sorvane-newer-x64.msi"
(cd "$app" && wixl -a x64 -D Version=1.4.1.0 -D ProductName=Sorvane -D Publisher=Sorvane \
  -D SourceDir=deploy/Sorvane -D IconFile="$(cd "$app" && find . -path '*sorvane_icon/sorvane.ico' -print -quit)" \
  -o "$newer" package/sorvane.wxs package/files.wxs) > "$work/newer.log" 2>&1 || true
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
installed_versions() {
  timeout "$slow" "$wine" reg query "$uninstall_key" /s 2> /dev/null | tr -d '\r' |
    awk '/DisplayName/ { name = $NF } /DisplayVersion/ { if (name == "Sorvane") print $NF }' | sort | tr '\n' ' '
}
if [[ -s "$newer" ]] && timeout "$slow" "$wine" msiexec /i "$(windows_path "$newer")" /qn > "$work/upgrade.log" 2>&1; then
  timeout "$slow" "$wineserver" -w
  versions="$(installed_versions)"
  [[ "$versions" == "1.4.1.0 " ]] && pass "1.4.1.0 over $version: one product installed ($versions)" ||
    fail "after installing 1.4.1.0 over $version the installed versions are: $versions"
  if timeout "$slow" "$wine" msiexec /i "$(windows_path "$msi")" /qn > "$work/downgrade.log" 2>&1; then
    fail "$version installed over 1.4.1.0"
  else
    pass "$version refuses to install over 1.4.1.0"
  fi
  timeout "$slow" "$wineserver" -w
  msi="$newer" # the installed one, uninstalled below
else
  fail "installing 1.4.1.0 over $version failed (log: $work/upgrade.log)"
fi

echo "== Uninstall: msiexec /x /qn"
if timeout "$slow" "$wine" msiexec /x "$(windows_path "$msi")" /qn > "$work/uninstall.log" 2>&1; then
  pass "msiexec /x exited 0"
else
  fail "msiexec /x failed (log: $work/uninstall.log)"
fi
timeout "$slow" "$wineserver" -w
left="$( (find "$installed" -type f 2> /dev/null || true) | wc -l)"
((left == 0)) && pass "no program files left under C:\\Program Files\\Sorvane" || fail "$left files left in $installed"
if link="$(shortcut_present)"; then fail "Start-menu shortcut still there: C:/$link"; else pass "Start-menu shortcut removed"; fi

echo "== Windows checks: $failures failed; pictures in ${pictures#"$root"/}"
((failures == 0))
