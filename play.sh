#!/usr/bin/env bash
# Sets up what is missing, builds the game and runs it in its own data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
mkdir -p "$root/play"
cd "$root/play"
exec "$root/build/tarvolin" "$@"
