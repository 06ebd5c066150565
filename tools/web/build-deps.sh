#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly with Debian's emscripten, from
# Debian's own source packages (the archive apt already uses, asked for its sources), into
# build/web-deps/prefix: SDL2, freetype, HarfBuzz, SDL2_ttf (shaping with HarfBuzz, as Debian's
# does: the same text as the desktop's), SDL2_image (its built-in PNG and JPEG readers),
# SDL2_mixer (no codecs: the game makes its own PCM), Box2D, SQLite, fmt, spdlog and CLI11. emscripten's own ports stay off, so nothing else is fetched. Once: a second run with the
# folder complete does nothing. Needs the packages of tools/web/packages.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
deps=$PWD/build/web-deps
prefix=$deps/prefix
# What the folder was built from: a change here builds it again.
recipe="1 $(sha1sum "$0" | cut -c1-12)"
if [[ -f $prefix/complete && $(cat "$prefix/complete") == "$recipe" ]]; then
    echo "web dependencies: up to date in $prefix"
    exit 0
fi
jobs=${JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}
source tools/web/emscripten_env.sh
rm -rf "$deps"
mkdir -p "$deps/lists/partial" "$deps/src" "$deps/build" "$prefix/lib" "$prefix/include"

# apt's own archive, for its source packages, in lists of this folder's own.
for f in /etc/apt/sources.list.d/*.sources; do sed 's/^Types: deb$/Types: deb-src/' "$f"; echo; done > "$deps/deb-src.sources"
apt_src=(-o Dir::Etc::SourceList="$deps/deb-src.sources" -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$deps/lists")
apt-get "${apt_src[@]}" update -qq
(cd "$deps/src" && apt-get "${apt_src[@]}" source -qq --download-only \
    libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype harfbuzz sqlite3 box2d fmtlib spdlog cli11)
for dsc in "$deps"/src/*.dsc; do (cd "$deps/src" && dpkg-source --no-check -x "$dsc" > /dev/null); done

source_of() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
# build NAME SOURCE [CMAKE OPTIONS...]: configures, builds and installs one library.
build() {
    local name=$1 source=$2
    shift 2
    echo "web dependencies: $name" >&2
    emcmake cmake -S "$source" -B "$deps/build/$name" "${cmake_common[@]}" "$@" > "$deps/build/$name-configure.log"
    cmake --build "$deps/build/$name" -j"$jobs" > "$deps/build/$name-build.log"
    cmake --install "$deps/build/$name" > /dev/null
}
build sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build harfbuzz "$(source_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
build box2d "$(source_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build fmt "$(source_of fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
build spdlog "$(source_of spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_BUILD_BENCH=OFF
build cli11 "$(source_of cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF

# SQLite: Debian ships the whole tree; its amalgamation is generated natively (tclsh), then
# compiled for the page without threads or extension loading.
echo "web dependencies: sqlite" >&2
mkdir -p "$deps/build/sqlite"
(cd "$deps/build/sqlite" && "$(source_of sqlite3)/configure" > configure.log 2>&1 && make sqlite3.c > make.log 2>&1)
emcc -O2 -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0
emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
cp "$deps/build/sqlite/sqlite3.h" "$deps/build/sqlite/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$deps/build/sqlite/sqlite3.h" "$prefix/include/"

echo "$recipe" > "$prefix/complete"
echo "web dependencies: built in $prefix"
