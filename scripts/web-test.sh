#!/usr/bin/env bash
# The browser build's tests: installs what is missing (Chromium, npm), builds the page, installs
# the test folder's pinned packages, and plays the career in headless Chromium (tests/web). The
# save comparison runs the desktop's driver, so the desktop build (./test.sh) comes first; it is
# built here when missing. "web-test.sh bench" runs the page's benchmark instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" web-test
"$root/scripts/web-build.sh"
[ -x "$root/build/tarvolin-sim" ] || "$root/scripts/build.sh"
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
if [ "${1:-}" = bench ]; then
  exec node bench.mjs "${@:2}"
fi
exec node --test career.test.mjs
