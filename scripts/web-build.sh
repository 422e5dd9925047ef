#!/usr/bin/env bash
# The browser build: installs what is missing, makes (or reuses) the web libraries, builds the
# game with emscripten into build-web/ (Release). The page is build-web/site/, static files.
# Extra arguments go to cmake, as for scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # the toolchain's JS modules
libs=$("$root/scripts/web-libs.sh")
dir=${BUILD_DIR:-$root/build-web}
mkdir -p "$dir"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DTARVOLIN_WEB_LIBS="$libs" \
  "${launcher[@]}" "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
cmake --build "$dir" -j "$jobs"
