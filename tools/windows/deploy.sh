#!/usr/bin/env bash
# Deploys the cross-built program into a folder that runs on its own: what
# windeployqt --release --compiler-runtime copies (the Qt DLLs, the windows
# platform plug-in, the styles, image formats and print support, the toolkit's
# es/en translations, the MinGW runtime) and the program's data/.
#   tools/windows/deploy.sh BUILD_FOLDER TOOLCHAIN_PREFIX
# Every DLL the folder's programs import must be either in the folder or a
# part of Windows; any other is reported and fails the deployment.
set -euo pipefail
app="$(cd "$1" && pwd)"
prefix="$2"
deploy="$app/deploy/Sorvane"
objdump=x86_64-w64-mingw32-objdump
# Where the MinGW runtime DLLs of the POSIX-threads compilers live.
runtime_dirs=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
# Windows' own DLLs, as Wine provides them.
system_dirs=(/usr/lib/x86_64-linux-gnu/wine/x86_64-windows)
translations=/usr/share/qt6/translations

echo "== Windows program: deploying into ${deploy#"$PWD"/}"
rm -rf "$deploy"
mkdir -p "$deploy"
cp "$app/bin/sorvane.exe" "$deploy/"
for kind in platforms styles imageformats printsupport; do
  [[ -d "$prefix/plugins/$kind" ]] || continue
  mkdir -p "$deploy/$kind"
  for plugin in "$prefix/plugins/$kind"/*.dll; do
    # Only the Windows platform; offscreen and minimal are for tools and tests.
    [[ $kind == platforms && $(basename "$plugin") != qwindows.dll ]] && continue
    cp "$plugin" "$deploy/$kind/"
  done
done
mkdir -p "$deploy/translations"
for language in es en; do
  cp "$translations/qtbase_$language.qm" "$deploy/translations/"
done
cp -r "$app/bin/data" "$deploy/data"

find_in() { # name dir...
  local name="$1" dir found
  shift
  for dir in "$@"; do
    found="$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2> /dev/null)"
    if [[ -n "$found" ]]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}

# The DLLs the programs import, followed until nothing new comes in.
pending=("$deploy/sorvane.exe" "$deploy"/*/*.dll)
unresolved=()
while ((${#pending[@]})); do
  binary="${pending[0]}"
  pending=("${pending[@]:1}")
  while read -r dll; do
    [[ -z "$dll" ]] && continue
    [[ -n "$(find "$deploy" -maxdepth 1 -iname "$dll" -print -quit)" ]] && continue
    if source="$(find_in "$dll" "$prefix/bin" "${runtime_dirs[@]}")"; then
      cp "$source" "$deploy/"
      pending+=("$deploy/$(basename "$source")")
    elif [[ "${dll,,}" == api-ms-win-* || "${dll,,}" == ext-ms-* ]]; then
      continue # an API set: Windows maps it to its own DLLs
    elif ! find_in "$dll" "${system_dirs[@]}" > /dev/null; then
      unresolved+=("$dll (needed by $(basename "$binary"))")
    fi
  done < <("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
if ((${#unresolved[@]})); then
  printf 'Not in the deployed folder and not part of Windows: %s\n' "${unresolved[@]}" >&2
  exit 1
fi
echo "  $(find "$deploy" -type f | wc -l) files, $(du -sm "$deploy" | cut -f1) MB:" \
  "$(cd "$deploy" && ls -- *.dll | tr '\n' ' ')"
