#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
BUILD=${BUILD_DIR:-build-bench}
scripts/configure.sh "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVELMOR_TESTS=OFF -DVELMOR_BENCH=ON
cmake --build "$BUILD" -j"$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in "$BUILD"/bench/bench_*; do [ -x "$b" ] && "$b" "$@"; done
