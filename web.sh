#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and serves it on this machine: open the
# address it prints (on a phone, serve build-web/site/ from any static web host instead).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/web-build.sh"
exec node "$root/web/serve.mjs" "$root/build-web/site" "${PORT:-8026}"
