#!/usr/bin/env bash
# What a player or a packager gets from the release build, built without a network (./test cuts
# it off): installed into a fresh prefix, the program, the desktop entry and the AppStream
# metadata pass Debian's validators (offline: nothing is fetched), the metadata names the
# controls, the content rating and the licence, the icons are PNGs of their sizes, the manual page names every option of --help, the metadata's screenshots are the ones
# the build took (played in a save that skips the connection check), the build starts no dev
# server, and the installed program runs.
# Usage: check_install.sh CMAKE APP_ID VERSION, with PARADOR_RELEASE_BUILD naming the build.
set -euo pipefail
cmake=$1 app_id=$2 version=$3
source "$(dirname "$0")/release_build.sh"
build=$release_build

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/packages.txt lists its package)"
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
man_page="$prefix/share/man/man6/parador.6.gz"
for file in "$prefix/games/parador" "$desktop" "$metainfo" "$man_page"; do
    [[ -f "$file" ]] || fail "not installed: ${file#"$prefix"/}"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
grep -qx 'Categories=Game;SportsGame;' "$desktop" || fail "the desktop entry's categories are not Game;SportsGame;"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
# What a software centre shows: the controls the game plays with, its content rating (sharing,
# the local leaderboard, the house ads) and a real licence, the same as the installed one.
for control in keyboard gamepad pointing touch; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the metadata does not name the $control control"
done
for attribute in social-info social-chat money-advertising; do
    grep -q "<content_attribute id=\"$attribute\">" "$metainfo" || fail "the content rating does not declare $attribute"
done
grep -qx '  <project_license>MIT</project_license>' "$metainfo" || fail "the metadata's licence is not MIT"
grep -q '^License: Expat' "$prefix/share/doc/parador/copyright" || fail "the installed copyright file names no Expat (MIT) licence"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] || fail "no ${size}x${size} icon"
    [[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] || fail "$icon is $(png_size "$icon"), not ${size}x${size}"
done

# Every screenshot the metadata names is one the build took, at the size it states.
shots=0
while read -r width height name; do
    shot="$build/screenshots/$name"
    [[ -f "$shot" ]] || fail "the metadata names $name, which the build did not take"
    [[ "$(png_size "$shot")" == "${width}x${height}" ]] || fail "$name is $(png_size "$shot"), the metadata says ${width}x${height}"
    shots=$((shots + 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
[[ $shots -gt 0 ]] || fail "the metadata has no screenshots"

# The manual page and --help come from one option list.
help=$("$prefix/games/parador" --help)
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    zgrep -qF -- "${option//-/\\-}" "$man_page" || fail "the manual page does not name $option"
done

# A release reaches only the public addresses and never starts the loopback dev server.
settings="$build/generated/app/build_settings.hpp"
grep -q 'starts_dev_server = false;' "$settings" || fail "the release build would start the dev server ($settings)"
if grep -E 'inline constexpr std::string_view [a-z_]+ = "https?://(127\.|localhost)' "$settings"; then
    fail "the release build points at loopback ($settings)"
fi

[[ "$("$prefix/games/parador" --version)" == "parador $version" ]] || fail "the installed program's --version is not \"parador $version\""
echo "installed and valid: $prefix"
