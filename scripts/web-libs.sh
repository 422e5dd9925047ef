#!/usr/bin/env bash
# The browser build's libraries: FreeType, SDL2 and SDL2_ttf, made from Debian's own source
# packages with the emscripten toolchain (its ports would download them, which cannot happen
# here). Made once into the user's cache folder and reused by every later build on the machine;
# a change of the toolchain or of this recipe makes a new set beside the old. Prints the folder.
# Needs the toolchain (scripts/setup.sh web); adds a source entry for Debian's archive to apt
# when apt has none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # the toolchain's JS modules

version=$(emcc -dumpversion)
recipe=$(cat "$0" "$root/cmake/web/CMakeLists.txt" | sha256sum | cut -c1-12)
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${TARVOLIN_WEB_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/tarvolin-web}
dest=$cache/libs-emscripten-$version-$recipe
if [ -f "$dest/made" ]; then
  echo "$dest"
  exit 0
fi
mkdir -p "$cache"
# One maker at a time; a second waits and then finds the set made.
exec 9> "$cache/lock"
flock 9
if [ -f "$dest/made" ]; then
  echo "$dest"
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if ! apt-get source --print-uris -qq libsdl2 > /dev/null 2>&1; then
  # A deb-src twin of each entry apt already uses, so the sources come from the same archive.
  echo "Adding Debian's source packages to apt" >&2
  list=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != /etc/apt/sources.list.d/tarvolin-src.sources ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|$)/ && !/(^|\n)Enabled:[[:space:]]*no/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >> "$list"
  done
  if [ -s "$list" ]; then
    "${sudo_cmd[@]}" install -m 644 "$list" /etc/apt/sources.list.d/tarvolin-src.sources
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$list"
    [ -s "$list" ] && "${sudo_cmd[@]}" install -m 644 "$list" /etc/apt/sources.list.d/tarvolin-src.list
  fi
  rm -f "$list"
  "${sudo_cmd[@]}" apt-get update -qq
fi

work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$work/log
echo "Making the browser build's libraries into $dest (once)" >&2
fail() {
  tail -n 40 "$log" >&2
  echo "web-libs: $1 failed (the log above)" >&2
  exit 1
}
(cd "$work" && apt-get source -qq libsdl2 libsdl2-ttf freetype) > "$log" 2>&1 || fail "apt-get source"
# A package unpacks as NAME-VERSION.
src() { find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
sdl=$(src libsdl2)
ttf=$(src libsdl2-ttf)
freetype=$(src freetype)
prefix=$work/prefix
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
{
  emcmake cmake -S "$freetype" -B "$work/freetype-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
    cmake --build "$work/freetype-build" -j "$jobs" && cmake --install "$work/freetype-build"
} >> "$log" 2>&1 || fail "FreeType"
{
  emcmake cmake -S "$root/cmake/web" -B "$work/sdl-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL2_SOURCE_DIR="$sdl" -DSDL2_TTF_SOURCE_DIR="$ttf" \
    -DFREETYPE_PREFIX="$prefix" &&
    cmake --build "$work/sdl-build" -j "$jobs" && cmake --install "$work/sdl-build"
} >> "$log" 2>&1 || fail "SDL2 and SDL2_ttf"
for d in "$sdl" "$ttf" "$freetype"; do basename "$d"; done > "$prefix/made"
rm -rf "$dest"
mv "$prefix" "$dest"
echo "$dest"
