#!/usr/bin/env bash
# The release build's Debian package, as a distribution takes it: cpack makes
# parador_<version>_amd64.deb; lintian finds no error in it (what else it says is printed); its
# Depends hold what dpkg-shlibdeps found and the package of every library the program opens by
# file name at run time (as the sources name them); unpacked into a throw-away root, every file sits under /usr where Debian
# puts it, the program finds all its libraries, and the installed game plays a few frames
# headless, reaching no network.
# Usage: check_package.sh CPACK APP_ID VERSION, with PARADOR_RELEASE_BUILD naming the build.
set -euo pipefail
cpack=$1 app_id=$2 version=$3
source "$(dirname "$0")/release_build.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/packages.txt lists its package)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$cpack" -G DEB --config "$release_build/CPackConfig.cmake" -B "$work/out") > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb="$work/out/parador_${version}_amd64.deb"
[[ -f "$deb" ]] || fail "cpack made no $(basename "$deb") (it made: $(ls "$work/out"))"

echo "lintian on $(basename "$deb"):"
lintian --fail-on error --display-info "$deb" > "$work/lintian.txt" 2>&1 || { cat "$work/lintian.txt" >&2; fail "lintian found errors"; }
sed 's/^/    /' "$work/lintian.txt"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_on() { tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF -- "$1"; }
for package in libc6 libstdc++6 libsdl2-2.0-0 libsqlite3-0; do
    depends_on "$package" || fail "Depends lacks $package, which dpkg-shlibdeps should have found"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/parador"
if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -Ev '^\./(usr(/.*)?)?$'; then fail "the package has files outside /usr (above)"; fi
for file in usr/games/parador "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
            usr/share/man/man6/parador.6.gz usr/share/doc/parador/copyright usr/share/doc/parador/changelog.gz \
            usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/"$app_id.png"; do
    [[ -f "$root/$file" ]] || fail "the package has no /$file"
done

# What the program opens by file name at run time (SDL_LoadObject) no link shows, so
# dpkg-shlibdeps cannot see it: each such library the sources name, as this system resolves it,
# comes from a package in Depends.
sources="$(dirname "$0")/../../src"
sonames=$(grep -rhoE '(SDL_LoadObject\("|_library_file = ")lib[^"]+\.so\.[0-9]+' "$sources" | sed -E 's/.*"//' | sort -u)
[[ -n "$sonames" ]] || fail "found no library the program opens at run time in $sources"
for soname in $sonames; do
    file=$(ldconfig -p | awk -v name="$soname" '$1 == name && /x86-64/ { print $NF; exit }')
    [[ -n "$file" ]] || fail "the program opens $soname, which this system does not have"
    package=$(dpkg -S "$file" 2>/dev/null || dpkg -S "$(realpath "$file")")
    package=${package%%:*}
    depends_on "$package" || fail "the program opens $soname, but Depends lacks its package $package"
    echo "opens $soname at run time: $package is in Depends"
done

if ldd "$program" | grep 'not found'; then fail "the installed program misses libraries (above)"; fi

# A few frames of the installed game, in a save that skips the connection check and, where the
# system allows, in a network namespace with no network at all.
data="$work/data"
"$release_build/packaging/parador_offline_save" "$data"
printf 'frames 30\nquit\n' > "$work/frames.script"
offline=()
unshare --user --map-root-user --net true 2>/dev/null && offline=(unshare --user --map-root-user --net)
"${offline[@]}" "$program" --headless --seed 3 --data-dir "$data" --script "$work/frames.script" > "$work/run.txt" 2>&1 ||
    { cat "$work/run.txt" >&2; fail "the installed game did not run headless"; }
grep -q "PARADOR $version starts" "$data/parador.log" || fail "the installed game's log has no start line"
grep -q 'PARADOR closes after 3[0-9] frames' "$data/parador.log" || fail "the installed game did not play its frames: $(tail -n 3 "$data/parador.log")"
echo "installed from $(basename "$deb") and ran headless"
