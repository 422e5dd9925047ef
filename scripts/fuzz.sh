#!/usr/bin/env bash
# Fuzzes the save loader with libFuzzer for a number of seconds (default 45): builds with clang
# into build-fuzz/, writes the starting corpus and dictionary, and keeps what it finds in
# build-fuzz/corpus/ (later runs start from there) and crashes in build-fuzz/crash-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
dir=${BUILD_DIR:-$root/build-fuzz}
mkdir -p "$dir"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVOLIN_FUZZ=ON -DTARVOLIN_TESTS=OFF -DTARVOLIN_BENCH=OFF -DTARVOLIN_WERROR=ON \
  > "$dir.configure.log" 2>&1 || {
  cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)" --target tarvolin-fuzz-load tarvolin-fuzz-seed
mkdir -p "$dir/corpus" "$dir/seed"
(cd "$dir/seed" && "$dir/tarvolin-fuzz-seed" "$dir/corpus" "$dir/save.dict")
# First every input kept so far, once, in one process: the forked run below would only set a
# failing one aside. Then one process per core for the time asked; each input may take at most
# 10 s and 2 GB.
"$dir/tarvolin-fuzz-load" -runs=0 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$dir/" \
  "$dir/corpus"
"$dir/tarvolin-fuzz-load" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$dir/save.dict" -artifact_prefix="$dir/" -print_final_stats=1 -print_funcs=0 \
  -fork="$(nproc)" -ignore_crashes=0 "$dir/corpus"
