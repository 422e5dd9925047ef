#!/usr/bin/env bash
# Sets up what is missing, builds the game and its tests (a warning fails the build) and runs
# the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DTARVOLIN_WERROR=ON
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
