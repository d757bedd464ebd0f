#!/usr/bin/env bash
# Packages the deployed folder (tools/windows/deploy.sh) twice:
#   BUILD_FOLDER/Sorvane-<version>-x64.msi  the installer (wixl, packaging/windows/sorvane.wxs)
#   BUILD_FOLDER/Sorvane-<version>-x64.zip  the same folder, portable
#   tools/windows/package.sh BUILD_FOLDER FLAVOUR_FOLDER
# The version is the one of the program's version block. The installer's
# product name and publisher come from the flavour's build_settings.env
# (PRODUCT_NAME=, PUBLISHER=); without them "Sorvane" is both.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
app="$(cd "$1" && pwd)"
flavour="$2"
deploy="$app/deploy/Sorvane"

version="$(sed -n 's/^#define SORVANE_VERSION_NUMBERS //p' "$root/src/windows/resources/version.h" | tr -d ' ' | tr , .)"
if [[ ! "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "No version in src/windows/resources/version.h" >&2
  exit 1
fi
# One setting of the flavour (never the key), or the default.
setting() { # name default
  local value
  value="$(sed -n "s/^[[:space:]]*$1[[:space:]]*=[[:space:]]*//p" "$flavour/build_settings.env" | tail -n1)"
  value="${value%"${value##*[![:space:]]}"}"
  echo "${value:-$2}"
}
product="$(setting PRODUCT_NAME Sorvane)"
publisher="$(setting PUBLISHER Sorvane)"
icon="$(find "$app" -path '*sorvane_icon/sorvane.ico' -print -quit)"
if [[ -z "$icon" ]]; then
  echo "The program's icon (sorvane_icon/sorvane.ico) is not in $app" >&2
  exit 1
fi

msi="$app/Sorvane-$version-x64.msi"
zip="$app/Sorvane-$version-x64.zip"
work="$app/package"
rm -rf "$work" "$msi" "$zip"
mkdir -p "$work"

echo "== Windows program: installer and zip ($product, $publisher, $version)"
/usr/bin/python3 "$here/wix_files.py" "$deploy" > "$work/files.wxs"
cp "$root/packaging/windows/sorvane.wxs" "$work/"
# wixl reads the files by paths relative to the folder it runs in.
(cd "$app" && wixl -a x64 -D Version="$version" -D ProductName="$product" -D Publisher="$publisher" \
  -D SourceDir="${deploy#"$app"/}" -D IconFile="${icon#"$app"/}" \
  -o "$msi" package/sorvane.wxs package/files.wxs)
[[ -s "$msi" ]] || { echo "wixl wrote no installer" >&2; exit 1; }
(cd "$(dirname "$deploy")" && zip -q -r -X "$zip" Sorvane)
echo "  ${msi#"$root"/} ($(du -m "$msi" | cut -f1) MB)"
echo "  ${zip#"$root"/} ($(du -m "$zip" | cut -f1) MB)"
