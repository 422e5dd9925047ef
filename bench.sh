#!/usr/bin/env bash
# Builds the game's benchmarks (Release, into build/) and runs them. Extra arguments go to the
# benchmark program, e.g. --benchmark_format=json.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/build/tarvolin-bench" "$@"
